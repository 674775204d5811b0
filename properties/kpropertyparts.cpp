#include "kpropertyparts.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUrl>
#include <QVector2D>
#include <QVector3D>

using Kind = KPropertyModel::Kind;

namespace kparts {

std::optional<Kind> kindOf(const QMetaProperty &property)
{
    if (property.isFlagType())
        return Kind::Flags;
    if (property.isEnumType())
        return Kind::Enumeration;
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return Kind::Integer;
    case QMetaType::Double: case QMetaType::Float:
        return Kind::Real;
    case QMetaType::QString:
        return Kind::String;
    case QMetaType::Bool:
        return Kind::Bool;
    case QMetaType::QColor:
        return Kind::Colour;
    case QMetaType::QUrl:
        return Kind::Url;
    case QMetaType::QPoint: case QMetaType::QPointF:
        return Kind::Point;
    case QMetaType::QSize: case QMetaType::QSizeF:
        return Kind::Size;
    case QMetaType::QRect: case QMetaType::QRectF:
        return Kind::Rect;
    case QMetaType::QVector2D:
        return Kind::Vector2D;
    case QMetaType::QVector3D:
        return Kind::Vector3D;
    case QMetaType::QFont:
        return Kind::Font;
    default:
        break;
    }
    if (type.flags() & QMetaType::PointerToQObject)
        return Kind::Object;
    return std::nullopt;
}

QList<QByteArray> partNames(Kind kind)
{
    switch (kind) {
    case Kind::Point: case Kind::Vector2D: return {"x", "y"};
    case Kind::Size: return {"width", "height"};
    case Kind::Rect: return {"x", "y", "width", "height"};
    case Kind::Vector3D: return {"x", "y", "z"};
    case Kind::Font: return {"family", "pointSize", "bold", "italic", "underline", "strikeOut"};
    default: return {};
    }
}

Kind partKind(Kind kind, QMetaType type, int part)
{
    if (kind == Kind::Font)
        return part == 0 ? Kind::String : part == 1 ? Kind::Real : Kind::Bool;
    const int id = type.id();
    return id == QMetaType::QPoint || id == QMetaType::QSize || id == QMetaType::QRect ? Kind::Integer : Kind::Real;
}

namespace {

// The parts of a group as numbers, in partNames() order; fonts are not numbers.
QList<double> numbers(const QVariant &whole, Kind kind)
{
    switch (kind) {
    case Kind::Point: { const QPointF p = whole.toPointF(); return {p.x(), p.y()}; }
    case Kind::Size: { const QSizeF s = whole.toSizeF(); return {s.width(), s.height()}; }
    case Kind::Rect: { const QRectF r = whole.toRectF(); return {r.x(), r.y(), r.width(), r.height()}; }
    case Kind::Vector2D: { const QVector2D v = whole.value<QVector2D>(); return {v.x(), v.y()}; }
    case Kind::Vector3D: { const QVector3D v = whole.value<QVector3D>(); return {v.x(), v.y(), v.z()}; }
    default: return {};
    }
}

QVariant fromNumbers(const QList<double> &n, Kind kind, QMetaType type)
{
    QVariant v;
    switch (kind) {
    case Kind::Point: v = QPointF(n[0], n[1]); break;
    case Kind::Size: v = QSizeF(n[0], n[1]); break;
    case Kind::Rect: v = QRectF(n[0], n[1], n[2], n[3]); break;
    case Kind::Vector2D: return QVariant::fromValue(QVector2D(float(n[0]), float(n[1])));
    case Kind::Vector3D: return QVariant::fromValue(QVector3D(float(n[0]), float(n[1]), float(n[2])));
    default: return {};
    }
    // QPoint, QSize and QRect round the parts, as their F forms' toPoint() do.
    if (v.metaType() != type && !v.convert(type))
        return {};
    return v;
}

} // namespace

QVariant part(const QVariant &whole, Kind kind, int part)
{
    if (kind == Kind::Font) {
        const QFont f = whole.value<QFont>();
        switch (part) {
        case 0: return f.family();
        case 1: return f.pointSizeF();
        case 2: return f.bold();
        case 3: return f.italic();
        case 4: return f.underline();
        default: return f.strikeOut();
        }
    }
    const QList<double> n = numbers(whole, kind);
    if (part < 0 || part >= n.size())
        return {};
    if (partKind(kind, whole.metaType(), part) == Kind::Integer)
        return qRound(n[part]);
    return n[part];
}

QVariant withPart(const QVariant &whole, Kind kind, int part, const QVariant &value)
{
    if (kind == Kind::Font) {
        QFont f = whole.value<QFont>();
        switch (part) {
        case 0: f.setFamily(value.toString()); break;
        case 1: {
            const double size = value.toDouble();
            if (!(size > 0))
                return {};
            f.setPointSizeF(size);
            break;
        }
        case 2: f.setBold(value.toBool()); break;
        case 3: f.setItalic(value.toBool()); break;
        case 4: f.setUnderline(value.toBool()); break;
        default: f.setStrikeOut(value.toBool()); break;
        }
        return f;
    }
    QList<double> n = numbers(whole, kind);
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || part < 0 || part >= n.size() || !qIsFinite(v))
        return {};
    n[part] = v;
    return fromNumbers(n, kind, whole.metaType());
}

QString summary(const QVariant &whole, Kind kind, const QMetaEnum &flags)
{
    if (kind == Kind::Flags) {
        const QByteArray keys = flags.valueToKeys(whole.toInt());
        return keys.isEmpty() ? QStringLiteral("none") : QString::fromLatin1(keys).replace(QLatin1Char('|'), QStringLiteral(", "));
    }
    if (kind == Kind::Object) {
        QObject *object = whole.value<QObject *>();
        if (!object)
            return {};
        QString name = QString::fromLatin1(object->metaObject()->className());
        const int cut = name.indexOf(QLatin1String("_QML"));
        if (cut > 0)
            name.truncate(cut);
        return object->objectName().isEmpty() ? name : name + QLatin1Char(' ') + object->objectName();
    }
    if (kind == Kind::Font) {
        const QFont f = whole.value<QFont>();
        return f.family() + QStringLiteral(", ") + QString::number(f.pointSizeF());
    }
    QStringList parts;
    const QList<double> n = numbers(whole, kind);
    for (double v : n)
        parts << QString::number(v);
    return parts.join(QStringLiteral(", "));
}

bool isGroup(KPropertyModel::Kind kind)
{
    return kind >= KPropertyModel::Point || kind == KPropertyModel::Flags;
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.metaType() == b.metaType())
        return a == b;
    if ((a.metaType().flags() | b.metaType().flags()) & QMetaType::IsEnumeration)
        return a.toLongLong() == b.toLongLong();
    return QVariant::compare(a, b) == QPartialOrdering::Equivalent;
}

QString describeValue(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QColor)
        return v.value<QColor>().name(QColor::HexArgb);
    const QString text = v.toString();
    return text.isEmpty() && v.isValid() && v.metaType().id() != QMetaType::QString ? QString::fromLatin1(v.typeName()) : text;
}

QString labelOf(const QByteArray &name)
{
    QString label;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = QLatin1Char(name.at(i));
        if (i == 0) {
            label += c.toUpper();
        } else if (c.isUpper() && !QChar(QLatin1Char(name.at(i - 1))).isUpper()) {
            label += QLatin1Char(' ');
            label += c.toLower();
        } else if (c == QLatin1Char('_')) {
            label += QLatin1Char(' ');
        } else {
            label += c;
        }
    }
    return label;
}

} // namespace kparts
