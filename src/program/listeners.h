// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace karteo {

// Everyone who wants to hear of an event: each listener added stays until the list goes, so
// that a second window listening never silences the first.
template <typename Signature>
class Listeners;

template <typename... Arguments>
class Listeners<void(Arguments...)> {
 public:
  using Listener = std::function<void(Arguments...)>;

  void Add(Listener listener) { listeners_.push_back(std::move(listener)); }

  // Tells every listener, in the order they were added.
  void Notify(Arguments... arguments) const {
    for (const Listener& listener : listeners_) listener(arguments...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace karteo
