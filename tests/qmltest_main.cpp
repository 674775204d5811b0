#include <QtQuickTest>
#include <QQmlContext>
#include <QQmlEngine>

#include "demo.h"

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable() { korelDemoRegisterTypes(); }
    // Time limits in the tests are multiplied by korelTimeFactor: builds that
    // run many times slower (the sanitizers) set KOREL_TIME_FACTOR.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        const int factor = qMax(1, qEnvironmentVariableIntValue("KOREL_TIME_FACTOR"));
        engine->rootContext()->setContextProperty(QStringLiteral("korelTimeFactor"), factor);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(korel, Setup)

#include "qmltest_main.moc"
