#pragma once

#include <QQmlExtensionPlugin>

#include "kutil.h"

class KorelPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)
public:
    void registerTypes(const char *uri) override;

private:
    KUtil m_util;
};
