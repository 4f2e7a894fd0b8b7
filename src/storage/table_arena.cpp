#include "storage/table_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace karteo {
namespace {

constexpr std::size_t kAlignment = 4;
constexpr std::size_t kMinimumChunk = 256 * 1024;
constexpr std::uintptr_t kPage = 4096;

std::size_t AlignUp(std::size_t size) { return (size + kAlignment - 1) & ~(kAlignment - 1); }

// Faults the chunk's pages in with one call rather than one fault per page, which costs
// several times as much; where the system cannot, they come in as they are touched.
void MapAtOnce(char* chunk, std::size_t size) {
#if defined(MADV_POPULATE_WRITE)
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(chunk) + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(chunk) + size) & ~(kPage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)chunk;
  (void)size;
#endif
}

}  // namespace

TableArena& TableArena::operator=(const TableArena& other) {
  if (this != &other) Release();
  return *this;
}

void TableArena::Reserve(std::size_t bytes) {
  if (static_cast<std::size_t>(end_ - next_) < bytes) AddChunk(bytes);
}

char* TableArena::Allocate(std::size_t size) {
  size = AlignUp(size);
  if (static_cast<std::size_t>(end_ - next_) < size) AddChunk(std::max(size, kMinimumChunk));
  char* block = next_;
  next_ += size;
  return block;
}

void TableArena::Shrink(char* block, std::size_t used) {
  char* const shrunk = block + AlignUp(used);
  if (shrunk <= next_) next_ = shrunk;
}

void TableArena::Release() {
  chunks_.clear();
  next_ = end_ = nullptr;
}

void TableArena::AddChunk(std::size_t size) {
  chunks_.emplace_back(new char[size]);
  next_ = chunks_.back().get();
  end_ = next_ + size;
  MapAtOnce(next_, size);
}

}  // namespace karteo
