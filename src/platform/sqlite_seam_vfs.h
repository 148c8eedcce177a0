// An SQLite file layer (VFS) whose reads, writes, syncs, truncations, size
// queries, opens and removals go through the program's FileSystem, so that
// a test's fault injection reaches the history database's own I/O too. Locks
// and the shared memory of the write-ahead log stay with SQLite's own unix
// layer, which knows how to share them between connections of one process.
#pragma once

namespace vardun {

// The name to open a database with (sqlite3_open_v2's zVfs); registered at
// the first call.
const char* SeamVfsName();

}  // namespace vardun
