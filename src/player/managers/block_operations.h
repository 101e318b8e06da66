#pragma once
// Predicates of the active block by name: a field of its record, or a run-time attribute.

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tesselo {

class VideoBlock;

namespace block_operations {

// A field of the block's record equals the value; enumerations compare by their stored text.
bool record_field_equals(const VideoBlock *block, const QString &field, const QVariant &value);
// A run-time attribute of the block itself equals the value.
bool runtime_attribute_equals(const VideoBlock *block, const QString &name, const QVariant &value);

} // namespace block_operations
} // namespace tesselo
