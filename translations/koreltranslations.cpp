#include "koreltranslations.h"

#include <QCoreApplication>
#include <QTranslator>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initCatalogues()
{
    Q_INIT_RESOURCE(korel_catalogues);
}

QTranslator *Korel::installTranslator(const QLocale &locale)
{
    auto *app = QCoreApplication::instance();
    if (!app) {
        qWarning("Korel::installTranslator: no application object yet");
        return nullptr;
    }
    static const bool registered = (initCatalogues(), true);
    Q_UNUSED(registered);

    const QString dir = QStringLiteral(":/korel/translations");
    auto *translator = new QTranslator(app);
    if (!translator->load(locale, QStringLiteral("korel"), QStringLiteral("_"), dir)
        && !translator->load(QStringLiteral("korel_en"), dir)) {
        qWarning("Korel::installTranslator: the catalogues are missing from the resources");
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}
