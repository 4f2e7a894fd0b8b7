// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/judgement_lock.h"

#include <gtest/gtest.h>

#include "program/program.h"
#include "support/fake_clock.h"

namespace karteo {
namespace {

struct LockCase {
  std::uint64_t setAt;
  std::uint64_t askedAt;
  bool held;
};

class JudgementLockHolds : public ::testing::TestWithParam<LockCase> {};

// The lock runs from the moment it was set, wherever that falls: a second click 40 ms after
// the first is held back, one 100 ms after it goes through.
TEST_P(JudgementLockHolds, ForOneHundredMillisecondsFromItsSetting) {
  JudgementLock lock;
  lock.Set(GetParam().setAt);
  EXPECT_EQ(lock.Held(GetParam().askedAt), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Times, JudgementLockHolds,
                         ::testing::Values(LockCase{1000, 1000, true}, LockCase{1000, 1040, true},
                                           LockCase{1095, 1194, true}, LockCase{1000, 1099, true},
                                           LockCase{1000, 1100, false}, LockCase{1000, 5000, false},
                                           // A clock that went back never locks for ever.
                                           LockCase{1000, 900, false}));

TEST(JudgementLock, IsFreeUntilSetAndAfterARelease) {
  JudgementLock lock;
  EXPECT_FALSE(lock.Held(0));
  lock.Set(0);
  EXPECT_TRUE(lock.Held(0));
  lock.Release();
  EXPECT_FALSE(lock.Held(0));
}

TEST(JudgementLock, IsTakenOnceWhileItHolds) {
  JudgementLock lock;
  EXPECT_TRUE(lock.Take(500));
  EXPECT_FALSE(lock.Take(540));
  // A refused take does not prolong the lock.
  EXPECT_TRUE(lock.Take(600));
}

TEST(ProgramJudgementLock, IsAskedWithTheServicesClock) {
  testing::FakeClock clock;
  Program program;
  program.services.clock = &clock;
  EXPECT_FALSE(program.JudgementLocked());
  program.LockJudgement();
  clock.AdvanceMilliseconds(40);
  EXPECT_TRUE(program.JudgementLocked());
  EXPECT_FALSE(program.TakeJudgementLock());
  clock.AdvanceMilliseconds(60);
  EXPECT_FALSE(program.JudgementLocked());
  EXPECT_TRUE(program.TakeJudgementLock());
  EXPECT_TRUE(program.JudgementLocked());
}

}  // namespace
}  // namespace karteo
