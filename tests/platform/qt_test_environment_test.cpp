// SPDX-License-Identifier: GPL-3.0-or-later
// Every window test runs with the whole test environment: on the offscreen platform and with
// its own program home, so that no window test writes beside the built program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace karteo {
namespace {

TEST(WindowTestEnvironment, HasTheOffscreenPlatformAndItsOwnProgramHome) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* home = std::getenv("KARTEO_HOME");
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(std::string(platform), "offscreen");
  ASSERT_NE(home, nullptr);
  EXPECT_NE(std::string(home).find("/tests/platform/home"), std::string::npos) << home;
}

}  // namespace
}  // namespace karteo
