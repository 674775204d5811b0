#pragma once

// The object census: every QObject created on the main thread while the
// census is on and still alive when it stops, seen through Qt's object hooks.
// Exact, so the counts do not depend on the machine's load.

#include <QHash>
#include <QSet>
#include <QString>

class QObject;

namespace bench::census {

// Chains onto whatever hooks are installed already; call once, early.
void install();
// Puts the previous hooks back, for a program whose census ends before Qt's last objects.
void uninstall();

void start();
// The objects created since start() and still alive.
QSet<QObject *> stop();
// The same, without stopping.
const QSet<QObject *> &alive();

// "KButton_QMLTYPE_12" -> "KButton", so that histograms read as types.
QString typeName(const QObject *o);

} // namespace bench::census
