#include "storage/table_arena.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "storage/large_pages.h"

namespace karteo {
namespace {

constexpr std::size_t kAlignment = 4;
constexpr std::size_t kMinimumChunk = 256 * 1024;
}  // namespace

void TableArena::Unmap::operator()(char* chunk) const { UnmapLargeBlock(chunk, size); }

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
  size = LargeBlockSize(std::max<std::size_t>(size, 1));
  std::unique_ptr<char, Unmap> chunk(MapLargeBlock(size), Unmap{size});
  chunks_.push_back(std::move(chunk));
  next_ = chunks_.back().get();
  end_ = next_ + size;
}

}  // namespace karteo
