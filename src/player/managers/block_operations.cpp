/*
 * Compares one named property of a block with a value, for menu predicates. Record fields go
 * through the shared video field table, run-time attributes through a local table of getters; in
 * both, an unknown name throws CommandError rather than reading as false.
 */
#include "player/managers/block_operations.h"

#include "models/video_fields.h"
#include "utils/variant_args.h"
#include "widgets/video_block.h"

#include <functional>
#include <map>

namespace tesselo::block_operations {

bool record_field_equals(const VideoBlock *block, const QString &field, const QVariant &value)
{
    // A block without a record answers false whatever the name, before the field is looked up.
    if (!block->video_params())
        return false;
    const VideoField *f = find_video_field(field);
    if (!f || !f->equals)
        throw CommandError(("no video field " + field.toStdString()).c_str());
    return f->equals(*block->video_params(), value);
}

bool runtime_attribute_equals(const VideoBlock *block, const QString &name, const QVariant &value)
{
    // Getters rather than values, so only the attribute asked for is read. They capture block by
    // reference and must not outlive this call.
    const std::map<QString, std::function<QVariant()>> attributes = {
        {QStringLiteral("id"), [&] { return QVariant(block->id()); }},
        {QStringLiteral("is_active"), [&] { return QVariant(block->is_active()); }},
        {QStringLiteral("is_live"), [&] { return QVariant(block->is_live()); }},
        {QStringLiteral("is_local_file"), [&] { return QVariant(block->is_local_file()); }},
        {QStringLiteral("is_video_initialized"),
         [&] { return QVariant(block->is_video_initialized()); }},
        {QStringLiteral("is_pause_requested"),
         [&] { return QVariant(block->is_pause_requested()); }},
        {QStringLiteral("title"), [&] { return QVariant(block->title()); }},
        {QStringLiteral("color"), [&] { return QVariant(block->color()); }},
    };
    const auto it = attributes.find(name);
    if (it == attributes.end())
        throw CommandError(("no block attribute " + name.toStdString()).c_str());
    return it->second() == value;
}

} // namespace tesselo::block_operations
