#pragma once

#include "kpropertymodel.h"

#include <optional>

// What editor a property type gets, and how a value group (point, size,
// rect, vectors, font) is taken apart into rows and put back together.
namespace kparts {

// The kind of a property, or none where the panel has no editor for its type.
std::optional<KPropertyModel::Kind> kindOf(const QMetaProperty &property);

// The parts of a value group, in row order, and the kind of each.
QList<QByteArray> partNames(KPropertyModel::Kind kind);
KPropertyModel::Kind partKind(KPropertyModel::Kind kind, QMetaType type, int part);

QVariant part(const QVariant &whole, KPropertyModel::Kind kind, int part);
// The whole value with one part replaced; invalid where value does not fit.
QVariant withPart(const QVariant &whole, KPropertyModel::Kind kind, int part, const QVariant &value);

// The text of a group row: "10, 20", "Sans, 12", the set flags, the object.
QString summary(const QVariant &whole, KPropertyModel::Kind kind, const QMetaEnum &flags);

// Groups: a row with its value as text and a row per part beneath.
bool isGroup(KPropertyModel::Kind kind);

// Values from QML arrive as doubles and strings, enumerations and flags as
// integers: compare them the way the property will hold them.
bool sameValue(const QVariant &a, const QVariant &b);

// A value as a warning names it.
QString describeValue(const QVariant &v);

// "castShadows" -> "Cast shadows".
QString labelOf(const QByteArray &name);

} // namespace kparts
