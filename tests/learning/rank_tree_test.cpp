// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/rank_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace karteo {
namespace {

// order[place] is the node expected at that rank. A failed ASSERT leaves only this helper; the
// calling test runs on.
void ExpectRanks(const RankTree& tree, const std::vector<int>& order) {
  ASSERT_EQ(tree.Size(), static_cast<int>(order.size()));
  for (std::size_t place = 0; place < order.size(); ++place) {
    ASSERT_EQ(tree.Rank(order[place]), static_cast<int>(place)) << "node " << order[place];
  }
}

TEST(RankTreeTest, ABuiltTreeKeepsTheOrderOfItsNodes) {
  for (const int count : {0, 1, 2, 3, 10, 1000}) {
    RankTree tree;
    tree.Build(count);
    std::vector<int> order(static_cast<std::size_t>(count));
    // A freshly built tree gives node n the rank n.
    for (int node = 0; node < count; ++node) order[static_cast<std::size_t>(node)] = node;
    ExpectRanks(tree, order);
  }
}

TEST(RankTreeTest, MovesAsAPlainListWould) {
  constexpr int kNodes = 2000;
  RankTree tree;
  tree.Build(kNodes);
  std::vector<int> order(kNodes);
  for (int node = 0; node < kNodes; ++node) order[static_cast<std::size_t>(node)] = node;
  std::mt19937 random(3);
  for (int move = 0; move < 20000; ++move) {
    const int node = static_cast<int>(random() % kNodes);
    // Half the moves go to the front, as failed cards do; the rest anywhere, the ends included.
    const int rank =
        move % 2 == 0 ? static_cast<int>(random() % 3) : static_cast<int>(random() % kNodes);
    // The rank is the node's place after the move, counted with the node already taken out. In 0,
    // 1, 2, 3 moving node 0 to rank 2 gives 1, 2, 0, 3. The list therefore erases first and then
    // inserts, and rank 1999 is its end.
    tree.Move(node, rank);
    order.erase(std::find(order.begin(), order.end(), node));
    order.insert(order.begin() + rank, node);
    // The full comparison asks for 2000 ranks, so it runs on every thousandth move only; the moved
    // node is checked each time.
    if (move % 1000 == 0) ExpectRanks(tree, order);
    ASSERT_EQ(tree.Rank(node), rank);
  }
  ExpectRanks(tree, order);
}

}  // namespace
}  // namespace karteo
