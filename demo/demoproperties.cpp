#include "demoproperties.h"

DemoProperties::DemoProperties(QObject *parent) : QObject(parent), m_material(new DemoMaterial(this))
{
    m_font.setFamily(QStringLiteral("Sans"));
    m_font.setPointSizeF(12);
}

void DemoProperties::setIntensity(double v)
{
    if (v < 0 || v == m_intensity)
        return;
    m_intensity = v;
    emit changed();
}
