#include "storage/index_order.h"

#include <algorithm>

namespace karteo {
namespace {

// A Fenwick tree of counts over positions 1..size.
class CountTree {
 public:
  explicit CountTree(int size) : tree_(static_cast<std::size_t>(size) + 1, 0) {}

  void Add(int position, int delta) {
    for (int i = position; i < static_cast<int>(tree_.size()); i += i & -i) tree_[i] += delta;
  }
  // Sum of the counts at positions 1..position.
  int Prefix(int position) const {
    int sum = 0;
    for (int i = position; i > 0; i -= i & -i) sum += tree_[i];
    return sum;
  }
  // The smallest position whose prefix sum reaches k (k >= 1, at most the total).
  int FindKth(int k) const {
    int position = 0;
    int step = 1;
    while (step * 2 < static_cast<int>(tree_.size())) step *= 2;
    for (; step > 0; step /= 2) {
      const int next = position + step;
      if (next < static_cast<int>(tree_.size()) && tree_[next] < k) {
        position = next;
        k -= tree_[next];
      }
    }
    return position + 1;
  }

 private:
  std::vector<int> tree_;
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
    if (probe >= upper) {  // the probed key is greater
      hi = probe;
      probe = lo + (hi - lo) / 2;
    } else if (probe < lower) {  // the probed key is smaller
      lo = probe;
      probe = lo + (hi - lo) / 2;
    } else {  // an equal key: the card goes right before it
      return probe;
    }
  } while (hi - lo > 9);
  // The scan from lo to hi takes the first key not below the card's. Every key before lo is
  // smaller and the key at hi is not, so that is the first such key of the whole index.
  return lower;
}

}  // namespace

std::vector<int> IndexOrder(std::span<const std::int64_t> keys, std::int64_t endSentinelKey) {
  // Distinct keys of the cards that can be entered, for counting keys below and equal.
  std::vector<std::int64_t> distinct;
  distinct.reserve(keys.size());
  for (std::int64_t key : keys) {
    if (key <= endSentinelKey) distinct.push_back(key);
  }
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  const auto rankOf = [&](std::int64_t key) {
    return static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), key) -
                            distinct.begin()) +
           1;
  };

  // Replay the insertions from the last card to the first, noting for each card the number of
  // cards in front of it at the moment it is entered.
  struct Insertion {
    int record;
    int cardsBefore;
  };
  std::vector<Insertion> insertions;
  insertions.reserve(distinct.empty() ? 0 : keys.size());
  CountTree counts(static_cast<int>(distinct.size()));
  int entered = 0;
  for (int i = static_cast<int>(keys.size()) - 1; i >= 0; --i) {
    const std::int64_t key = keys[static_cast<std::size_t>(i)];
    if (key > endSentinelKey) continue;
    const int rank = rankOf(key);
    const int below = counts.Prefix(rank - 1);
    const int notAbove = counts.Prefix(rank);
    const int last = entered + 2;
    const int lower = 2 + below;
    // The end sentinel counts as an equal key for a card whose key is the sentinel's.
    const int upper = key == endSentinelKey ? last + 1 : 2 + notAbove;
    const int position = InsertionPosition(last, lower, upper);
    insertions.push_back({i + 2, position - 2});
    counts.Add(rank, 1);
    ++entered;
  }

  // Resolve the final places: walking the insertions backwards, each card takes the free slot
  // that has `cardsBefore` free slots in front of it.
  std::vector<int> order(static_cast<std::size_t>(entered), 0);
  CountTree freeSlots(entered);
  for (int slot = 1; slot <= entered; ++slot) freeSlots.Add(slot, 1);
  for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) {
    const int slot = freeSlots.FindKth(it->cardsBefore + 1);
    order[static_cast<std::size_t>(slot - 1)] = it->record;
    freeSlots.Add(slot, -1);
  }
  return order;
}

}  // namespace karteo
