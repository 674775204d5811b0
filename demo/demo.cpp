#include "demo.h"

#include "demolistrows.h"
#include "demotablemodel.h"

#include <QtQml/qqml.h>

void korelDemoRegisterTypes()
{
    qmlRegisterType<DemoTableModel>("KorelDemo", 1, 0, "DemoTableModel");
    qmlRegisterType<DemoListRows>("KorelDemo", 1, 0, "DemoListRows");
}
