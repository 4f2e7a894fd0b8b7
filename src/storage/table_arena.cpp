// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/table_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace karteo {
namespace {

constexpr std::size_t kAlignment = 4;
constexpr std::size_t kMinimumChunk = 256 * 1024;
constexpr std::size_t kPage = 4096;
constexpr std::size_t kHugePage = 2 * 1024 * 1024;

std::size_t AlignUp(std::size_t size, std::size_t alignment) {
  return (size + alignment - 1) & ~(alignment - 1);
}

// Fresh memory costs a page fault per page, and for a table of some megabytes those faults
// cost several times reading the file. So a chunk is mapped on its own, starting on a huge
// page boundary and marked for huge pages (512 times fewer faults where the system grants
// them), and all its pages are faulted in with one call.
char* MapChunk(std::size_t size) {
  const bool huge = size >= kHugePage;
  const std::size_t slack = huge ? kHugePage - kPage : 0;
  void* mapped =
      ::mmap(nullptr, size + slack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* const begin = static_cast<char*>(mapped);
  char* const chunk = reinterpret_cast<char*>(
      AlignUp(reinterpret_cast<std::uintptr_t>(begin), huge ? kHugePage : kPage));
  // Only the aligned chunk stays mapped.
  if (chunk > begin) ::munmap(begin, static_cast<std::size_t>(chunk - begin));
  char* const tail = chunk + size;
  if (begin + size + slack > tail) {
    ::munmap(tail, static_cast<std::size_t>(begin + size + slack - tail));
  }
#if defined(MADV_HUGEPAGE)
  if (huge) ::madvise(chunk, size, MADV_HUGEPAGE);
#endif
#if defined(MADV_POPULATE_WRITE)
  ::madvise(chunk, size, MADV_POPULATE_WRITE);
#endif
  return chunk;
}

}  // namespace

void TableArena::Unmap::operator()(char* chunk) const { ::munmap(chunk, size); }

TableArena& TableArena::operator=(const TableArena& other) {
  if (this != &other) Release();
  return *this;
}

void TableArena::Reserve(std::size_t bytes) {
  if (static_cast<std::size_t>(end_ - next_) < bytes) AddChunk(bytes);
}

char* TableArena::Allocate(std::size_t size) {
  size = AlignUp(size, kAlignment);
  if (static_cast<std::size_t>(end_ - next_) < size) AddChunk(std::max(size, kMinimumChunk));
  char* block = next_;
  next_ += size;
  return block;
}

void TableArena::Shrink(char* block, std::size_t used) {
  char* const shrunk = block + AlignUp(used, kAlignment);
  if (shrunk <= next_) next_ = shrunk;
}

void TableArena::Release() {
  chunks_.clear();
  next_ = end_ = nullptr;
}

void TableArena::AddChunk(std::size_t size) {
  size = AlignUp(std::max<std::size_t>(size, 1), kPage);
  std::unique_ptr<char, Unmap> chunk(MapChunk(size), Unmap{size});
  chunks_.push_back(std::move(chunk));
  next_ = chunks_.back().get();
  end_ = next_ + size;
}

}  // namespace karteo
