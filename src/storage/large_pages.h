#pragma once
// Inside the table store: memory for large tables and for the large arrays of the index
// builds.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace karteo {

// Fresh memory costs a page fault per page, and for some megabytes those faults cost several
// times the work done in them. So a large block is mapped on its own, starting on a large
// page boundary and marked for large pages (512 times fewer faults where the system grants
// them), and all its pages are faulted in with one call; its bytes are zero.
char* MapLargeBlock(std::size_t size);
void UnmapLargeBlock(char* block, std::size_t size);

inline constexpr std::size_t kPage = 4096;
// The size from which a block is worth mapping on large pages.
inline constexpr std::size_t kLargePage = 2 * 1024 * 1024;

inline std::size_t AlignUp(std::size_t size, std::size_t alignment) {
  return (size + alignment - 1) & ~(alignment - 1);
}
// The bytes a block of `size` takes: whole pages.
inline std::size_t LargeBlockSize(std::size_t size) { return AlignUp(size, kPage); }

// An allocator for the large arrays of a build: arrays of a large page or more are mapped
// by MapLargeBlock, smaller ones come from the heap. Random reads over such an array then
// rarely miss the address translation cache.
template <typename T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <typename U>
  LargePageAllocator(const LargePageAllocator<U>&) {}

  T* allocate(std::size_t count) {
    const std::size_t size = count * sizeof(T);
    if (size < kLargePage) return std::allocator<T>().allocate(count);
    return reinterpret_cast<T*>(MapLargeBlock(size));
  }
  void deallocate(T* array, std::size_t count) {
    const std::size_t size = count * sizeof(T);
    if (size < kLargePage) {
      std::allocator<T>().deallocate(array, count);
    } else {
      UnmapLargeBlock(reinterpret_cast<char*>(array), size);
    }
  }
  template <typename U>
  bool operator==(const LargePageAllocator<U>&) const {
    return true;
  }
};

// A large array of a build.
template <typename T>
using LargeArray = std::vector<T, LargePageAllocator<T>>;

}  // namespace karteo
