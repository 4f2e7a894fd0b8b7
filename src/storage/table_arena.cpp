// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/table_arena.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <utility>

namespace karteo {
namespace {

constexpr std::size_t kAlignment = 4;
constexpr std::size_t kMinimumChunk = 256 * 1024;
constexpr std::size_t kPage = 4096;

std::size_t AlignUp(std::size_t size, std::size_t alignment) {
  return (size + alignment - 1) & ~(alignment - 1);
}

// A chunk is mapped on its own with ordinary pages, faulted in as the loader writes it: pages
// of a reservation that the records do not fill never become resident. Huge pages and faulting
// a whole chunk in ahead (MADV_HUGEPAGE, MADV_POPULATE_WRITE) made a warm load a little faster
// back-to-back, but several times slower after a few seconds of idle on a virtual machine,
// whose host takes the large pages back in between; and a populated reservation was resident
// in full.
char* MapChunk(std::size_t size) {
  void* mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  return static_cast<char*>(mapped);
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

void TableArena::Take(TableArena&& other) {
  chunks_.reserve(chunks_.size() + other.chunks_.size());
  for (auto& chunk : other.chunks_) chunks_.push_back(std::move(chunk));
  other.Release();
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
