// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace karteo {

class Clock;
class Dialogs;
class HypertextRenderer;
class Media;
class Random;

// What every window uses and none owns. The program's windows set them up before the first
// window is built, so a window may take them in its constructor.
struct Services {
  Dialogs* dialogs = nullptr;
  Media* media = nullptr;
  const Clock* clock = nullptr;
  Random* random = nullptr;
  // The one hypertext renderer: its link areas always belong to the side drawn last, so all
  // windows that draw cards share it.
  HypertextRenderer* renderer = nullptr;
};

}  // namespace karteo
