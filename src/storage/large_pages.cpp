/*
 * Maps blocks in whole pages directly from the system; unmapping repeats the same rounding, so it
 * needs the size that was asked for.
 */
#include "storage/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace karteo {

char* MapLargeBlock(std::size_t size) {
  size = LargeBlockSize(size);
  const bool large = size >= kLargePage;
  // The mapping starts on a page boundary, so the next 2 MiB boundary lies at most 2 MiB - 4096
  // bytes ahead, which this slack covers.
  const std::size_t slack = large ? kLargePage - kPage : 0;
  void* mapped =
      ::mmap(nullptr, size + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* const begin = static_cast<char*>(mapped);
  char* const block = reinterpret_cast<char*>(
      AlignUp(reinterpret_cast<std::uintptr_t>(begin), large ? kLargePage : kPage));
  // Only the aligned block stays mapped.
  if (block > begin) ::munmap(begin, static_cast<std::size_t>(block - begin));
  char* const tail = block + size;
  if (begin + size + slack > tail) {
    ::munmap(tail, static_cast<std::size_t>(begin + size + slack - tail));
  }
#if defined(MADV_HUGEPAGE)
  // Only advice: the result is ignored because the block works with small pages too.
  if (large) ::madvise(block, size, MADV_HUGEPAGE);
#endif
#if defined(MADV_POPULATE_WRITE)
  ::madvise(block, size, MADV_POPULATE_WRITE);
#endif
  return block;
}

void UnmapLargeBlock(char* block, std::size_t size) { ::munmap(block, LargeBlockSize(size)); }

}  // namespace karteo
