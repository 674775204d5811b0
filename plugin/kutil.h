#pragma once

#include <QColor>
#include <QObject>

// Mixes colours by a weight; the rule behind the theme's light and dark ramps.
// Deliberately not exposed to QML: the theme stores the results as literals.
class KUtil : public QObject
{
    Q_OBJECT
public:
    explicit KUtil(QObject *parent = nullptr);

    Q_INVOKABLE QColor mix(QColor c0, QColor c1, float alpha) const;
    Q_INVOKABLE QColor mix_dark(QColor c1, float alpha) const;
    Q_INVOKABLE QColor mix_white(QColor c1, float alpha) const;

private:
    const QColor m_dark;
    const QColor m_white;
};
