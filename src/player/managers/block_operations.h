#pragma once
// Block operations by name, for the command that routes single-video commands to the active
// block: the name table is checked by the compiler rather than discovered through reflection.

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace tesselo {

class VideoBlock;

namespace block_operations {

bool exists(const QString &name);
// Calls the named operation with the arguments and returns its result (null for operations
// without one). An unknown name or missing arguments raise CommandError.
QVariant call(VideoBlock *block, const QString &name, const QVariantList &args);
// A field of the block's record equals the value; enumerations compare by their stored text.
bool record_field_equals(const VideoBlock *block, const QString &field, const QVariant &value);
// A run-time attribute of the block itself equals the value.
bool runtime_attribute_equals(const VideoBlock *block, const QString &name, const QVariant &value);

} // namespace block_operations
} // namespace tesselo
