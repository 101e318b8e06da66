#pragma once
// Every operation of a video block that can be named: one table for the three routes that reach
// blocks by name (the active block, every block at once, and a user's seek in one block that the
// collection may repeat in the others). Each name and route is checked against it when the
// window builds its tables, not at the first click.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

namespace tesselo {

class VideoBlock;

namespace block_ops {

enum Route : unsigned {
    ACTIVE = 1u << 0,      // the active block, once its video is initialised
    ANY_STATE = 1u << 1,   // the active block whatever its state (a failed block can be closed)
    ALL = 1u << 2,         // every block of the collection
    MANUAL_SEEK = 1u << 3, // a seek the user makes in one block
};

struct Operation
{
    const char *name;
    unsigned routes;
    // Converts the arguments (CommandError when they are missing or of no use) and runs.
    std::function<QVariant(VideoBlock *, const QVariantList &)> call;
};

const std::vector<Operation> &table();
bool has(const QString &name, Route route);
// The operation of that name that may take that route; CommandError when there is none.
const Operation &get(const QString &name, Route route);

} // namespace block_ops
} // namespace tesselo
