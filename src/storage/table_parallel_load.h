// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the table store: loading a large table file on several threads. The file is read
// in segments; each segment's whole record lines are parsed by a worker into records of their
// own while the next segment is read, and the parts are joined in file order. The table that
// comes out is the one the one-thread load gives, byte for byte.

#include <cstddef>
#include <cstdint>

#include "platform/dialogs.h"
#include "storage/ttbo2.h"

namespace karteo {

struct ParallelLoadShape {
  std::size_t segmentBytes = 0;  // bytes read at a time
  int workers = 0;               // parsing threads besides the reading one; 0: one thread
};

// How Load reads a file of `fileSize` bytes: one thread for small files, where starting
// threads costs more than it saves; otherwise one worker per processor this process may run
// on (at most eight) and segments of a few MiB that give each worker several, so that the
// segments held besides the table stay a small part of it.
ParallelLoadShape ParallelLoadShapeFor(std::uint64_t fileSize);

// The end of the last record line in [data, data + size): the position after the last line
// feed that no backslash escapes (CRs between count for nothing), 0 when there is none.
// data must be the start of a record line.
std::size_t EndOfLastRecordLine(const char* data, std::size_t size);

class ParallelTableLoad {
 public:
  // Loads the `fileSize` bytes of `fd` from its current position into `table` as Load does,
  // with shape.workers >= 1. False when a read fails (the table is then empty); an error of a
  // worker (memory) is raised here.
  static bool Run(TTbo2& table, int fd, std::uint64_t fileSize, ProgressCounter* progress,
                  const ParallelLoadShape& shape);
};

}  // namespace karteo
