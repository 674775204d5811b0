// Korel's catalogues, carried in the application by Korel::Korel.
#pragma once

#include <QtCore/qlocale.h>

QT_BEGIN_NAMESPACE
class QTranslator;
QT_END_NAMESPACE

namespace Korel {

// Installs into the application the catalogue for `locale` (the user's by
// default), or the English one when Korel has none for it. Call it before the
// engine creates the controls, or call QQmlEngine::retranslate() afterwards.
// Returns the installed translator, owned by the application object, which
// QCoreApplication::removeTranslator() takes out again; nullptr without an
// application object.
QTranslator *installTranslator(const QLocale &locale = QLocale());

} // namespace Korel
