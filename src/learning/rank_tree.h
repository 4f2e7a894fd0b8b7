// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace karteo {

// A sequence of nodes 0..n-1 (a balanced tree by random priorities over their order) that
// tells a node's place and moves a node to another place, each in logarithmic time.
class RankTree {
 public:
  // Nodes 0..count-1 in this order; O(count).
  void Build(int count);
  int Size() const { return static_cast<int>(nodes_.size()); }
  // The node's place, 0-based.
  int Rank(int node) const;
  // Takes the node out and puts it back so that it stands at place rank (0..Size()-1).
  void Move(int node, int rank);

 private:
  struct Node {
    int left = -1;
    int right = -1;
    int parent = -1;
    int size = 1;
    std::uint32_t priority = 0;
  };

  int SizeOf(int node) const { return node < 0 ? 0 : nodes_[static_cast<std::size_t>(node)].size; }
  Node& At(int node) { return nodes_[static_cast<std::size_t>(node)]; }
  const Node& At(int node) const { return nodes_[static_cast<std::size_t>(node)]; }
  // Recomputes the node's size and makes it its children's parent.
  void Update(int node);
  // The first `count` nodes of the tree and the rest, as two trees.
  void Split(int tree, int count, int& first, int& rest);
  int Merge(int first, int rest);

  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace karteo
