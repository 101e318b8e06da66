#pragma once
// A folder only this user can enter, for the program's local sockets: whoever owns the folder
// could listen in the program's place, so one that belongs to someone else is refused.

#include <QString>

namespace tesselo {

enum class PrivateFolder { OK, CANNOT_CREATE, NOT_A_FOLDER, OTHER_OWNER, CANNOT_RESTRICT };

// Makes the folder (and missing parents) for this user alone, or checks that an existing one is
// a real folder of this user and takes away what others may do in it. On a failure to create,
// error holds errno. Always OK where there are no such folders (Windows).
PrivateFolder make_private_folder(const QString &folder, int *error = nullptr);

} // namespace tesselo
