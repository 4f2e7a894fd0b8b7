#pragma once

#include "platform/geometry.h"

namespace karteo {

// The available geometry of the primary screen, which every window is fitted to.
Size AvailableScreenSize();

}  // namespace karteo
