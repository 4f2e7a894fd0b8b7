// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/index_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace karteo {
namespace {

// The free slots 1..size of one run of equal keys: a bit per slot and a Fenwick tree of the
// free counts of the 64-bit words, small enough to stay in the cache.
class FreeSlots {
 public:
  void Reset(int size) {
    const std::size_t words = static_cast<std::size_t>(size + 63) / 64;
    bits_.assign(words, ~std::uint64_t{0});
    if (size % 64 != 0) bits_.back() = (std::uint64_t{1} << (size % 64)) - 1;
    tree_.assign(words + 1, 0);
    for (std::size_t i = 1; i <= words; ++i) {
      tree_[i] += __builtin_popcountll(bits_[i - 1]);
      const std::size_t parent = i + (i & (~i + 1));
      if (parent <= words) tree_[parent] += tree_[i];
    }
    top_ = 1;
    while (top_ * 2 <= words) top_ *= 2;
  }
  // Takes the k-th free slot (k >= 1) and returns its number.
  int TakeKth(int k) {
    std::size_t word = 0;
    for (std::size_t step = top_; step > 0; step /= 2) {
      const std::size_t next = word + step;
      if (next < tree_.size() && tree_[next] < k) {
        word = next;
        k -= tree_[next];
      }
    }
    // The k-th set bit of that word.
    std::uint64_t free = bits_[word];
    for (int skip = 1; skip < k; ++skip) free &= free - 1;
    const int bit = __builtin_ctzll(free);
    bits_[word] &= ~(std::uint64_t{1} << bit);
    for (std::size_t i = word + 1; i < tree_.size(); i += i & (~i + 1)) --tree_[i];
    return static_cast<int>(word) * 64 + bit + 1;
  }

 private:
  std::vector<std::uint64_t> bits_;
  std::vector<int> tree_;
  std::size_t top_ = 1;
};

// Where the probe search puts a card into an index of `last` records (start sentinel at 1,
// entered cards at 2..last-1 in key order, end sentinel at last). Keys below the card's occupy
// positions 2..lower-1, equal keys lower..upper-1, greater keys upper..last. Returns the
// position before which the card goes.
int InsertionPosition(int last, int lower, int upper) {
  int lo = 2;
  int hi = last;
  int probe = std::max(last / 2, 2);
  do {
    const bool greater = probe >= upper;
    const bool smaller = probe < lower;
    if (!greater && !smaller) return probe;  // an equal key: the card goes right before it
    hi = greater ? probe : hi;
    lo = smaller ? probe : lo;
    probe = lo + (hi - lo) / 2;
  } while (hi - lo > 9);
  // The scan from lo to hi takes the first key not below the card's. Every key before lo is
  // smaller and the key at hi is not, so that is the first such key of the whole index.
  return lower;
}

// A card to be entered as one word: the upper half orders it (its key itself when every key
// lies within 0 .. 2^32 - 1, as all Scores and IDs do, else the key's place among the keys),
// the lower half is its entry, its position among the entered cards in record order.
std::uint64_t CardWord(std::uint64_t order, int entry) {
  return order << 32 | static_cast<std::uint32_t>(entry);
}
std::uint64_t OrderOf(std::uint64_t word) { return word >> 32; }
int EntryOf(std::uint64_t word) { return static_cast<int>(static_cast<std::uint32_t>(word)); }

// The upper half of no card word.
constexpr std::uint64_t kNoOrder = std::uint64_t{1} << 32;

bool FitsInHalfAWord(std::int64_t key) { return key >= 0 && key <= 0xFFFFFFFFll; }

// Replaces the upper half of each card's word by the place of its key among the different
// keys (keys[records[entry] - 2] is its key), and returns the place of `key`, or kNoOrder
// when no card has it.
std::uint64_t OrderByPlaces(std::span<const std::int64_t> keys, const std::vector<int>& records,
                            std::vector<std::uint64_t>& words, std::int64_t key) {
  std::vector<std::int64_t> different;
  different.reserve(records.size());
  for (const int record : records) different.push_back(keys[static_cast<std::size_t>(record - 2)]);
  std::sort(different.begin(), different.end());
  different.erase(std::unique(different.begin(), different.end()), different.end());
  auto place = [&different](std::int64_t of) {
    return static_cast<std::uint64_t>(std::lower_bound(different.begin(), different.end(), of) -
                                      different.begin());
  };
  for (std::size_t entry = 0; entry < records.size(); ++entry) {
    words[entry] = CardWord(place(keys[static_cast<std::size_t>(records[entry] - 2)]),
                            static_cast<int>(entry));
  }
  return std::binary_search(different.begin(), different.end(), key) ? place(key) : kNoOrder;
}

// Sorts the card words, which sorts the cards by key with equal keys in record order: a radix
// sort over the upper half, in as few passes as the highest key needs, each with as few
// buckets as they allow, so that the scattered writes of a pass stay within the cache. The
// counts of every pass come from one read.
void SortCardWords(std::vector<std::uint64_t>& words) {
  std::uint64_t highest = 0;
  for (const std::uint64_t word : words) highest = std::max(highest, OrderOf(word));
  constexpr int kMostDigitBits = 11;
  const int keyBits = highest == 0 ? 0 : 64 - __builtin_clzll(highest);
  const int passes = (keyBits + kMostDigitBits - 1) / kMostDigitBits;
  const int digitBits = passes == 0 ? 0 : (keyBits + passes - 1) / passes;
  const std::size_t buckets = std::size_t{1} << digitBits;
  const std::uint64_t digitMask = buckets - 1;
  std::vector<std::size_t> starts(static_cast<std::size_t>(passes) * buckets, 0);
  for (const std::uint64_t word : words) {
    for (int pass = 0; pass < passes; ++pass) {
      ++starts[static_cast<std::size_t>(pass) * buckets +
               ((word >> (32 + pass * digitBits)) & digitMask)];
    }
  }
  std::vector<std::uint64_t> scattered(passes == 0 ? 0 : words.size());
  for (int pass = 0; pass < passes; ++pass) {
    std::size_t* const start = &starts[static_cast<std::size_t>(pass) * buckets];
    std::size_t sum = 0;
    for (std::size_t digit = 0; digit < buckets; ++digit) {
      const std::size_t count = start[digit];
      start[digit] = sum;
      sum += count;
    }
    const int shift = 32 + pass * digitBits;
    for (const std::uint64_t word : words) scattered[start[(word >> shift) & digitMask]++] = word;
    words.swap(scattered);
  }
}

// A set of entries 0..size-1 that tells how many of them lie below an entry: a bit per
// entry and a Fenwick tree over the 64-bit words, small enough to stay in the cache.
class EntryCounts {
 public:
  explicit EntryCounts(int size)
      : bits_(static_cast<std::size_t>(size) / 64 + 1, 0), tree_(bits_.size() + 1, 0) {}
  void Add(int entry) {
    const std::size_t word = static_cast<std::size_t>(entry) / 64;
    bits_[word] |= std::uint64_t{1} << (entry % 64);
    for (std::size_t i = word + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
  }
  // How many entries below `entry` were added.
  int Below(int entry) const {
    const std::size_t word = static_cast<std::size_t>(entry) / 64;
    int count = __builtin_popcountll(bits_[word] & ((std::uint64_t{1} << (entry % 64)) - 1));
    for (std::size_t i = word; i > 0; i -= i & (~i + 1)) count += tree_[i];
    return count;
  }

 private:
  std::vector<std::uint64_t> bits_;
  std::vector<int> tree_;
};

}  // namespace

std::vector<int> IndexOrder(std::span<const std::int64_t> keys, std::int64_t endSentinelKey) {
  // The cards that can be entered, in record order.
  std::vector<int> records;
  std::vector<std::uint64_t> sorted;
  records.reserve(keys.size());
  sorted.reserve(keys.size());
  // Keys rising with the record number (the IDs of a well-kept card file) each go in front
  // of all cards entered before them: the index keeps the record order.
  bool rising = true;
  bool keysFit = true;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::int64_t key = keys[i];
    if (key > endSentinelKey) continue;
    if (!records.empty() && keys[static_cast<std::size_t>(records.back() - 2)] >= key) {
      rising = false;
    }
    keysFit = keysFit && FitsInHalfAWord(key);
    sorted.push_back(CardWord(static_cast<std::uint64_t>(key), static_cast<int>(records.size())));
    records.push_back(static_cast<int>(i) + 2);
  }
  if (rising) return std::vector<int>(records.begin(), records.end());
  const int entered = static_cast<int>(records.size());
  std::uint64_t endOrder = kNoOrder;
  if (!keysFit) {
    endOrder = OrderByPlaces(keys, records, sorted, endSentinelKey);
  } else if (FitsInHalfAWord(endSentinelKey)) {
    endOrder = static_cast<std::uint64_t>(endSentinelKey);
  }
  SortCardWords(sorted);

  // Within each run of equal keys (sorted in record order), a card's equal keys entered
  // before it are the ones after it in the run, and its smaller keys entered before it are
  // the smaller ones after it in record order. Replaying the probe search gives how many of
  // the equal ones stand in front of the card when it goes in. A card without an equal key
  // (but the end sentinel's) takes the place before all greater keys whatever the probes do,
  // so only runs of equal keys need the count of smaller keys.
  std::vector<std::pair<int, int>> runs;  // [begin, end) in sorted order
  std::size_t lastCountedRun = 0;
  for (int begin = 0; begin < entered;) {
    int end = begin + 1;
    while (end < entered && OrderOf(sorted[static_cast<std::size_t>(end)]) ==
                                OrderOf(sorted[static_cast<std::size_t>(begin)])) {
      ++end;
    }
    if (end - begin > 1 || OrderOf(sorted[static_cast<std::size_t>(begin)]) == endOrder) {
      lastCountedRun = runs.size() + 1;
    }
    runs.emplace_back(begin, end);
    begin = end;
  }
  std::vector<int> runOffset(static_cast<std::size_t>(entered), 0);
  std::vector<char> runHasOffsets(runs.size(), 0);
  EntryCounts smaller(lastCountedRun > 0 ? entered : 0);
  for (std::size_t run = 0; run < lastCountedRun; ++run) {
    const auto [begin, end] = runs[run];
    const bool counted =
        end - begin > 1 || OrderOf(sorted[static_cast<std::size_t>(begin)]) == endOrder;
    for (int p = begin; counted && p < end; ++p) {
      const std::uint64_t card = sorted[static_cast<std::size_t>(p)];
      // Every card sorted before the run has a smaller key; those before it in record order
      // were entered after it.
      const int smallerAfter = begin == 0 ? 0 : begin - smaller.Below(EntryOf(card));
      const int equalAfter = end - p - 1;
      const int last = 2 + (entered - 1 - EntryOf(card));
      const int lower = 2 + smallerAfter;
      // The end sentinel counts as an equal key for a card whose key is the sentinel's.
      const int upper = OrderOf(card) == endOrder ? last + 1 : lower + equalAfter;
      const int offset = InsertionPosition(last, lower, upper) - lower;
      runOffset[static_cast<std::size_t>(p)] = offset;
      if (offset != 0) runHasOffsets[run] = 1;
    }
    if (run + 1 < lastCountedRun) {
      for (int p = begin; p < end; ++p) smaller.Add(EntryOf(sorted[static_cast<std::size_t>(p)]));
    }
  }

  // Settle each run: its cards went in from the last record to the first, each with its
  // offset of equal cards in front. Walking them backwards (first record first), each card
  // takes the free place that has `offset` free places in front of it. With no offsets at
  // all, the run stays in record order.
  std::vector<int> order(static_cast<std::size_t>(entered), 0);
  FreeSlots freeSlots;
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const auto [begin, end] = runs[run];
    if (!runHasOffsets[run]) {
      for (int p = begin; p < end; ++p) {
        order[static_cast<std::size_t>(p)] =
            records[static_cast<std::size_t>(EntryOf(sorted[static_cast<std::size_t>(p)]))];
      }
      continue;
    }
    freeSlots.Reset(end - begin);
    for (int p = begin; p < end; ++p) {
      const int slot = freeSlots.TakeKth(runOffset[static_cast<std::size_t>(p)] + 1);
      order[static_cast<std::size_t>(begin + slot - 1)] =
          records[static_cast<std::size_t>(EntryOf(sorted[static_cast<std::size_t>(p)]))];
    }
  }
  return order;
}

}  // namespace karteo
