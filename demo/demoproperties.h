#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QUrl>
#include <QVector2D>
#include <QVector3D>

// The surface of a demo light, owned by it: shown as a group of rows.
class DemoMaterial : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double roughness MEMBER m_roughness NOTIFY changed)
    Q_PROPERTY(bool metallic MEMBER m_metallic NOTIFY changed)
    Q_CLASSINFO("kproperty:roughness", "{\"min\": 0, \"max\": 1, \"digits\": 2, \"step\": 0.05}")
public:
    using QObject::QObject;
signals:
    void changed();
private:
    double m_roughness = 0.5;
    bool m_metallic = false;
};

// One property of every kind a property panel edits, for the gallery and
// the tests. The descriptions come from Q_CLASSINFO.
class DemoProperties : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("kproperty:intensity", "{\"min\": 0, \"max\": 2000, \"digits\": 1, \"tip\": \"In candela\", \"group\": \"Light\", \"order\": 1}")
    Q_CLASSINFO("kproperty:kind", "{\"group\": \"Light\", \"order\": 2}")
    Q_CLASSINFO("kproperty:colour", "{\"group\": \"Light\", \"order\": 3}")
    Q_CLASSINFO("kproperty:castShadows", "{\"group\": \"Light\", \"order\": 4}")
    Q_CLASSINFO("kproperty:samples", "{\"min\": 1, \"max\": 64, \"tip\": \"Rays per pixel\", \"group\": \"Light\", \"order\": 5}")
    Q_CLASSINFO("kproperty:layers", "{\"group\": \"Light\", \"order\": 6}")
    Q_CLASSINFO("kproperty:name", "{\"group\": \"General\", \"order\": 0}")
    Q_CLASSINFO("kproperty:texture", "{\"group\": \"General\", \"order\": 0.5}")
    Q_CLASSINFO("kproperty:serial", "{\"group\": \"General\", \"order\": 0.7, \"tip\": \"Given by the scene\"}")
    Q_CLASSINFO("kproperty:secret", "{\"hidden\": true}")
    Q_CLASSINFO("kproperty:count", "{\"group\": \"Light\", \"order\": 7}")
    Q_CLASSINFO("kproperty:spread", "{\"group\": \"Light\", \"order\": 8}")
    Q_CLASSINFO("kproperty:cell", "{\"group\": \"Placement\", \"order\": 20}")
    Q_CLASSINFO("kproperty:position", "{\"group\": \"Placement\", \"order\": 21}")
    Q_CLASSINFO("kproperty:tiles", "{\"group\": \"Placement\", \"order\": 22}")
    Q_CLASSINFO("kproperty:size", "{\"group\": \"Placement\", \"order\": 23}")
    Q_CLASSINFO("kproperty:area", "{\"group\": \"Placement\", \"order\": 24}")
    Q_CLASSINFO("kproperty:bounds", "{\"group\": \"Placement\", \"order\": 25}")
    Q_CLASSINFO("kproperty:direction", "{\"group\": \"Placement\", \"order\": 26}")
    Q_CLASSINFO("kproperty:origin", "{\"group\": \"Placement\", \"order\": 27}")
    Q_CLASSINFO("kproperty:font", "{\"group\": \"Label\", \"order\": 30}")
    Q_CLASSINFO("kproperty:material", "{\"group\": \"Surface\", \"order\": 40}")
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QUrl texture MEMBER m_texture NOTIFY changed)
    Q_PROPERTY(int serial READ serial CONSTANT)
    Q_PROPERTY(double intensity READ intensity WRITE setIntensity NOTIFY changed)
    Q_PROPERTY(Kind kind MEMBER m_kind NOTIFY changed)
    Q_PROPERTY(QColor colour MEMBER m_colour NOTIFY changed)
    Q_PROPERTY(bool castShadows MEMBER m_castShadows NOTIFY changed)
    Q_PROPERTY(int samples MEMBER m_samples NOTIFY changed)
    Q_PROPERTY(Layers layers READ layers WRITE setLayers NOTIFY changed)
    Q_PROPERTY(int count MEMBER m_count NOTIFY changed)
    Q_PROPERTY(double spread MEMBER m_spread NOTIFY changed)
    Q_PROPERTY(QPoint cell MEMBER m_cell NOTIFY changed)
    Q_PROPERTY(QPointF position MEMBER m_position NOTIFY changed)
    Q_PROPERTY(QSize tiles MEMBER m_tiles NOTIFY changed)
    Q_PROPERTY(QSizeF size MEMBER m_size NOTIFY changed)
    Q_PROPERTY(QRect area MEMBER m_area NOTIFY changed)
    Q_PROPERTY(QRectF bounds MEMBER m_bounds NOTIFY changed)
    Q_PROPERTY(QVector2D direction MEMBER m_direction NOTIFY changed)
    Q_PROPERTY(QVector3D origin MEMBER m_origin NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY changed)
    Q_PROPERTY(DemoMaterial *material READ material CONSTANT)
    Q_PROPERTY(int secret MEMBER m_secret NOTIFY changed)

public:
    enum Kind { Point, Spot, Area, Sun };
    Q_ENUM(Kind)
    enum Layer { Diffuse = 1, Specular = 2, Shadow = 4 };
    Q_DECLARE_FLAGS(Layers, Layer)
    Q_FLAG(Layers)

    explicit DemoProperties(QObject *parent = nullptr);

    int serial() const { return 7; }
    double intensity() const { return m_intensity; }
    // Takes no negative intensity: the value stays what it was.
    void setIntensity(double v);
    DemoMaterial *material() const { return m_material; }
    Layers layers() const { return m_layers; }
    void setLayers(Layers layers)
    {
        if (layers != m_layers) {
            m_layers = layers;
            emit changed();
        }
    }

signals:
    void changed();

private:
    QString m_name = QStringLiteral("Key light");
    QUrl m_texture = QUrl(QStringLiteral("qrc:/textures/key.png"));
    double m_intensity = 1250.5;
    Kind m_kind = Spot;
    QColor m_colour = QColor(0xFF, 0xCC, 0x99);
    bool m_castShadows = true;
    int m_samples = 16;
    Layers m_layers = Layers(Diffuse | Shadow);
    int m_count = 3;
    double m_spread = 0.25;
    QPoint m_cell = QPoint(2, 3);
    QPointF m_position = QPointF(1.5, -2);
    QSize m_tiles = QSize(4, 4);
    QSizeF m_size = QSizeF(2, 1.5);
    QRect m_area = QRect(0, 0, 640, 480);
    QRectF m_bounds = QRectF(-1, -1, 2, 2);
    QVector2D m_direction = QVector2D(0, -1);
    QVector3D m_origin = QVector3D(0, 2, 5);
    QFont m_font;
    DemoMaterial *m_material;
    int m_secret = 42;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(DemoProperties::Layers)
