// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the table store: memory for the records of a loaded table.

#include <cstddef>
#include <memory>
#include <vector>

namespace karteo {

// Hands out blocks from large chunks that are given back only all at once, so that loading a
// table of many records costs a few allocations instead of one per record. A copy of an arena
// is empty: a copied table owns its records.
class TableArena {
 public:
  TableArena() = default;
  TableArena(const TableArena&) {}
  TableArena& operator=(const TableArena&);
  TableArena(TableArena&&) noexcept = default;
  TableArena& operator=(TableArena&&) noexcept = default;

  // Makes room for about `bytes` more in one chunk; its pages become resident as they are written.
  void Reserve(std::size_t bytes);
  // A block of `size` bytes, aligned for 32-bit words.
  char* Allocate(std::size_t size);
  // Gives back the end of `block`, the last block handed out, which needs only `used` bytes.
  void Shrink(char* block, std::size_t used);
  // Takes over every chunk of `other`, whose blocks stay where they are; `other` is empty after.
  // New blocks still come from this arena's own chunk.
  void Take(TableArena&& other);
  // Frees every chunk; no block handed out may be used afterwards.
  void Release();

 private:
  // Unmaps a chunk of `size` bytes.
  struct Unmap {
    std::size_t size = 0;
    void operator()(char* chunk) const;
  };

  void AddChunk(std::size_t size);

  std::vector<std::unique_ptr<char, Unmap>> chunks_;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace karteo
