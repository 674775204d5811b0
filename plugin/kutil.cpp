#include "kutil.h"

KUtil::KUtil(QObject *parent)
    : QObject(parent), m_dark(20, 20, 20, 255), m_white(255, 255, 255, 255)
{
}

QColor KUtil::mix(QColor c0, QColor c1, float alpha) const
{
    // Single precision on purpose: the stored ramp values were produced this way.
    const auto channel = [alpha](float a, float b) { return (a - b) * alpha + b; };
    const float r = channel(float(c0.redF()), float(c1.redF()));
    const float g = channel(float(c0.greenF()), float(c1.greenF()));
    const float b = channel(float(c0.blueF()), float(c1.blueF()));
    return QColor::fromRgbF(r, g, b, 1.0f);
}

QColor KUtil::mix_dark(QColor c1, float alpha) const
{
    return mix(m_dark, c1, alpha);
}

QColor KUtil::mix_white(QColor c1, float alpha) const
{
    return mix(m_white, c1, alpha);
}
