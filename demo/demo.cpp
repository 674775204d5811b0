#include "demo.h"

#include "demolistrows.h"
#include "demoproperties.h"
#include "demotablemodel.h"

#include <QtQml/qqml.h>

void korelDemoRegisterTypes()
{
    qmlRegisterType<DemoTableModel>("KorelDemo", 1, 0, "DemoTableModel");
    qmlRegisterType<DemoListRows>("KorelDemo", 1, 0, "DemoListRows");
    qmlRegisterType<DemoProperties>("KorelDemo", 1, 0, "DemoProperties");
    qmlRegisterUncreatableType<DemoMaterial>("KorelDemo", 1, 0, "DemoMaterial", QStringLiteral("owned by DemoProperties"));
}
