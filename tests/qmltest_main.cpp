#include <QtQuickTest>

#include "demo.h"

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable() { korelDemoRegisterTypes(); }
};

QUICK_TEST_MAIN_WITH_SETUP(korel, Setup)

#include "qmltest_main.moc"
