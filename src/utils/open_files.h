#pragma once
// How many more files, sockets and pipes this process may open before the system refuses: every
// video costs a few (its player's channel, a share of a worker's pipes), and running out fails in
// places where nothing can recover.

namespace tesselo {

// Descriptors left under the soft limit; a large number where the system does not tell.
int free_descriptors();

} // namespace tesselo
