// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/rank_tree.h"

namespace karteo {

namespace {

// A fixed mix of the node number: the tree's shape does not depend on any random source.
std::uint32_t PriorityOf(std::uint64_t node) {
  std::uint64_t z = node + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  // Unsigned arithmetic wraps, so overflow is part of the mix; the upper half becomes the
  // priority.
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace

void RankTree::Build(int count) {
  nodes_.assign(static_cast<std::size_t>(count), Node{});
  // The tree of the order with the priorities as a heap, built with the right spine on a
  // stack.
  std::vector<int> spine;
  for (int node = 0; node < count; ++node) {
    At(node).priority = PriorityOf(static_cast<std::uint64_t>(node));
    int last = -1;
    // Popped nodes come earlier in the order and have lower priority, so the last one popped heads
    // the new node's left subtree. Priorities 5, 9, 3 make node 1 the root, with node 0 on its
    // left and node 2 on its right.
    while (!spine.empty() && At(spine.back()).priority < At(node).priority) {
      last = spine.back();
      spine.pop_back();
    }
    At(node).left = last;
    if (!spine.empty()) At(spine.back()).right = node;
    spine.push_back(node);
  }
  root_ = spine.empty() ? -1 : spine.front();
  // Parents before children, then sizes from the leaves up.
  std::vector<int> order;
  order.reserve(nodes_.size());
  if (root_ >= 0) order.push_back(root_);
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Node& node = At(order[i]);
    if (node.left >= 0) order.push_back(node.left);
    if (node.right >= 0) order.push_back(node.right);
  }
  for (auto node = order.rbegin(); node != order.rend(); ++node) Update(*node);
  // Update sets parent links only in children, so the root's is set here; Rank stops climbing at
  // it.
  if (root_ >= 0) At(root_).parent = -1;
}

// Zero-based position: the left subtree, plus each ancestor passed from its right side together
// with that ancestor's left subtree.
int RankTree::Rank(int node) const {
  int rank = SizeOf(At(node).left);
  for (int child = node, parent = At(node).parent; parent >= 0;
       child = parent, parent = At(parent).parent) {
    if (At(parent).right == child) rank += SizeOf(At(parent).left) + 1;
  }
  return rank;
}

// The rank counts places after the node is taken out. Moving node 1 to rank 2 in 0, 1, 2, 3 gives
// 0, 2, 1, 3.
void RankTree::Move(int node, int rank) {
  int before = -1;
  int rest = -1;
  Split(root_, Rank(node), before, rest);
  int alone = -1;
  int after = -1;
  Split(rest, 1, alone, after);
  Split(Merge(before, after), rank, before, after);
  root_ = Merge(Merge(before, alone), after);
  // The new root may still hold a parent link from its former place.
  At(root_).parent = -1;
}

void RankTree::Update(int node) {
  Node& n = At(node);
  n.size = 1 + SizeOf(n.left) + SizeOf(n.right);
  if (n.left >= 0) At(n.left).parent = node;
  if (n.right >= 0) At(n.right).parent = node;
}

// The first count nodes in order go to first, the others to rest. With 3 wanted and 1 on the left,
// the tree's root is the second, so 1 more comes from the right.
void RankTree::Split(int tree, int count, int& first, int& rest) {
  if (tree < 0) {
    first = rest = -1;
    return;
  }
  if (SizeOf(At(tree).left) >= count) {
    int left = -1;
    Split(At(tree).left, count, first, left);
    At(tree).left = left;
    Update(tree);
    rest = tree;
  } else {
    int right = -1;
    Split(At(tree).right, count - SizeOf(At(tree).left) - 1, right, rest);
    At(tree).right = right;
    Update(tree);
    first = tree;
  }
}

// Every node of first must precede those of rest, since priorities alone decide which root stays
// on top.
int RankTree::Merge(int first, int rest) {
  if (first < 0) return rest;
  if (rest < 0) return first;
  if (At(first).priority > At(rest).priority) {
    At(first).right = Merge(At(first).right, rest);
    Update(first);
    return first;
  }
  At(rest).left = Merge(first, At(rest).left);
  Update(rest);
  return rest;
}

}  // namespace karteo
