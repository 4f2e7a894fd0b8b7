// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/character_table.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks the order of the character rows, from the default through moving a row to storing it in
// the SIGN section of an ini file. WithRowMoved returns a changed order, WriteCharacterOrder
// stores it for one card side and ReadCharacterOrder reads it back. Each call of Settings() makes
// a new IniFile on the same path, so the tests see what was written and not what one object
// remembers.
class CharacterTableTest : public ::testing::Test {
 protected:
  IniFile Settings() const { return IniFile(dir.path().string() + "/kartei.ini"); }
  testing::TempDir dir;
};

TEST_F(CharacterTableTest, AFreshCardFileRunsFromCode31OverTheSpaceToYDiaeresis) {
  const CharacterOrder order = ReadCharacterOrder(Settings(), CharacterList::kFront);
  EXPECT_EQ(order, DefaultCharacterOrder());
  EXPECT_EQ(order[0], 31);
  EXPECT_EQ(order[1], ' ');
  EXPECT_EQ(order[2], '!');
  EXPECT_EQ(order[224], 0xFF);
}

TEST_F(CharacterTableTest, DraggingAUmlautToTheTopStoresItNegativeUnderKeyOne) {
  const CharacterOrder defaults = DefaultCharacterOrder();
  // In the default order the row is the code minus 31, here 228 - 31 = 197.
  const int umlaut = 0xE4 - 31;  // the row of "ä" (code 228)
  const CharacterOrder moved = WithRowMoved(defaults, umlaut, 0);
  EXPECT_EQ(moved[0], 0xE4);
  EXPECT_EQ(moved[1], 31);
  // Rows 0 to 196 each moved down by one, so row 197 now holds what row 196 held; the rows after
  // it keep their place.
  EXPECT_EQ(moved[umlaut], defaults[umlaut - 1]);
  EXPECT_EQ(moved[umlaut + 1], defaults[umlaut + 1]);
  IniFile settings = Settings();
  WriteCharacterOrder(settings, CharacterList::kFront, moved);
  // Codes are stored as signed bytes: 228 - 256 = -28, while 31 stays 31. Keys count from 1, so
  // row 0 is key "1".
  EXPECT_EQ(Settings().ReadInteger("SIGN", "1", 0), -28);
  EXPECT_EQ(Settings().ReadInteger("SIGN", "2", 0), 31);
  EXPECT_EQ(ReadCharacterOrder(Settings(), CharacterList::kFront), moved);
}

TEST_F(CharacterTableTest, FrontAndBackOrdersAreIndependent) {
  IniFile settings = Settings();
  WriteCharacterOrder(settings, CharacterList::kBack,
                      WithRowMoved(DefaultCharacterOrder(), 0, 224));
  EXPECT_EQ(ReadCharacterOrder(Settings(), CharacterList::kFront), DefaultCharacterOrder());
  const CharacterOrder back = ReadCharacterOrder(Settings(), CharacterList::kBack);
  EXPECT_EQ(back[224], 31);
  EXPECT_EQ(back[0], ' ');
  // The default 0 comes back because the back order is not stored under the front's keys.
  EXPECT_EQ(Settings().ReadInteger("SIGN", "1", 0), 0);
}

TEST_F(CharacterTableTest, MovingDownShiftsTheRowsBetweenUpAndOutOfRangeChangesNothing) {
  const CharacterOrder defaults = DefaultCharacterOrder();
  const CharacterOrder moved = WithRowMoved(defaults, 1, 3);
  // The blank goes from row 1 to row 3, and the two rows it passes each move up by one.
  EXPECT_EQ((std::array{moved[0], moved[1], moved[2], moved[3], moved[4]}),
            (std::array<unsigned char, 5>{31, '!', '"', ' ', '#'}));
  EXPECT_EQ(WithRowMoved(defaults, 0, kCharacterRows), defaults);
  EXPECT_EQ(WithRowMoved(defaults, -1, 2), defaults);
}

}  // namespace
}  // namespace karteo
