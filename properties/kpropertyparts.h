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

// "castShadows" -> "Cast shadows".
QString labelOf(const QByteArray &name);

} // namespace kparts
