// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "ui/placement_settings.h"

namespace karteo {
namespace {

// Checks how windows are fitted to a screen area and how their places are kept in an INI file. A
// Rect holds left, top, right and bottom edges, while a Placement holds x, y, width and height.
// Tables of cases send a stored placement through a fitting function and compare the result;
// FitFrame wraps those same functions to allow for the window's decoration. KeepClearOf instead
// moves one window off another's frame. The settings tests each use an INI file in a temporary
// directory of their own, so none depends on what another wrote.
constexpr Rect kScreen{0, 0, 800, 600};
// Below a 32-pixel top panel.
constexpr Rect kUnderPanel{0, 32, 800, 600};
// A second screen to the right of a first one 1280 pixels wide.
constexpr Rect kSecondScreen{1280, 0, 2080, 600};

// The name becomes part of the test's name, so within one table it must be unique and hold only
// letters, digits and underscores.
struct PlacementCase {
  const char* name;
  Placement stored;
  Placement expected;
};

// The fixture is empty and only carries the case. A class of its own for each table keeps the
// suites apart, though they share the prefix Cases.
class MainWindowFitting : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MainWindowFitting, FitsTheStoredPlacementToTheScreen) {
  EXPECT_EQ(FitMainWindow(GetParam().stored, kScreen), GetParam().expected);
}

// A main window may stick out: at x 750 and 640 wide it ends at 1390, far past 800, and still
// stays. Only when its corner lies too far out is it pulled back until its edge meets the
// screen's, as 5000 becomes 800 - 640 = 160 and 900 becomes 600 - 480 = 120.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowFitting,
    ::testing::Values(
        PlacementCase{"KeptWhenItFits", {1, 1, 640, 480}, {1, 1, 640, 480}},
        PlacementCase{"FarRightEndsAtTheRightEdge", {5000, 10, 640, 480}, {160, 10, 640, 480}},
        PlacementCase{"FarDownEndsAtTheBottomEdge", {10, 900, 640, 480}, {10, 120, 640, 480}},
        PlacementCase{"WithinTheMarginStays", {750, 10, 640, 480}, {750, 10, 640, 480}},
        PlacementCase{"TooLargeShrinksToTheScreen", {0, 0, 1200, 900}, {0, 0, 800, 600}},
        PlacementCase{"NegativeEdgesBecomeZero", {-30, -5, 640, 480}, {0, 0, 640, 480}}),
    [](const auto& info) { return info.param.name; });

class DialogKeeping : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(DialogKeeping, KeepsTheWindowWhollyOnScreen) {
  EXPECT_EQ(KeepOnScreen(GetParam().stored, kScreen), GetParam().expected);
}

// Unlike the main window, a dialog may not stick out at all: 700 + 340 passes 800, so x becomes
// 800 - 340 = 460, and 550 + 175 passes 600, so y becomes 425. Its size stays the same in all
// these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogKeeping,
    ::testing::Values(PlacementCase{"Inside", {100, 200, 340, 175}, {100, 200, 340, 175}},
                      PlacementCase{"StickingOutRight", {700, 200, 340, 175}, {460, 200, 340, 175}},
                      PlacementCase{"StickingOutBelow", {100, 550, 340, 175}, {100, 425, 340, 175}},
                      PlacementCase{"Negative", {-10, -20, 340, 175}, {0, 0, 340, 175}}),
    [](const auto& info) { return info.param.name; });

// Decoration as openbox draws it: a one-pixel border and a 19-pixel title bar.
constexpr Size kFrameExtent{2, 21};

// The fitting function is part of the case, so one test body covers both the main window's rule
// and the dialog's.
struct FrameCase {
  const char* name;
  PlacementFit fit;
  Placement stored;
  Placement expected;
};

class FrameFitting : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameFitting, KeepsTheWholeFrameOnScreenAndTheClientSizeOtherwise) {
  EXPECT_EQ(FitFrame(GetParam().stored, kFrameExtent, kScreen, GetParam().fit),
            GetParam().expected);
}

// The position is that of the frame's corner, but the size is that of the client area without
// decoration. A client of 800 x 600 therefore shrinks to 798 x 579, and the far right place is 800
// - 640 - 2 = 158 instead of 160. Downwards the 21 pixels count: 600 - 480 - 21 = 99 for the main
// window and 600 - 175 - 21 = 404 for the dialog.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameFitting,
    ::testing::Values(
        FrameCase{"MainKeptWhenItFits", FitMainWindow, {1, 1, 640, 480}, {1, 1, 640, 480}},
        FrameCase{"MainFrameLargerThanTheScreenShrinksTheClient",
                  FitMainWindow,
                  {0, 0, 800, 600},
                  {0, 0, 798, 579}},
        FrameCase{"MainFarRightEndsWithItsBorderAtTheEdge",
                  FitMainWindow,
                  {5000, 10, 640, 480},
                  {158, 10, 640, 480}},
        FrameCase{"MainFarDownEndsWithItsBorderAtTheBottom",
                  FitMainWindow,
                  {10, 900, 640, 480},
                  {10, 99, 640, 480}},
        FrameCase{"MainTitleAboveTheScreenComesDown",
                  FitMainWindow,
                  {0, -19, 640, 480},
                  {0, 0, 640, 480}},
        FrameCase{"DialogStickingOutBelowRisesByItsTitle",
                  KeepOnScreen,
                  {100, 550, 340, 175},
                  {100, 404, 340, 175}},
        FrameCase{
            "DialogStickingOutRight", KeepOnScreen, {700, 200, 340, 175}, {458, 200, 340, 175}}),
    [](const auto& info) { return info.param.name; });

// The cases above run as Cases/FrameFitting, so a plain TEST may use the same suite name without a
// clash.
TEST(FrameFitting, WithoutDecorationIsThePlainFitting) {
  // The first placement lies too far right and down; the second starts left of the screen and is
  // wider than it.
  for (const Placement stored : {Placement{5000, 900, 640, 480}, Placement{-3, 4, 1200, 200}}) {
    EXPECT_EQ(FitFrame(stored, {0, 0}, kScreen, FitMainWindow), FitMainWindow(stored, kScreen));
    EXPECT_EQ(FitFrame(stored, {0, 0}, kScreen, KeepOnScreen), KeepOnScreen(stored, kScreen));
  }
}

// A fitting size is kept and only moved: 800 - 279 = 521. At 900 x 700 both sides are too large
// and become 800 / 8 = 100 and 600 / 8 = 75, not the full screen size as for the main window. The
// parentheses around Placement keep its commas from splitting the macro's arguments.
TEST(MediaPlayerFitting, ShrinksOversizeToAnEighthOfTheScreenAndKeepsItOnScreen) {
  EXPECT_EQ(FitMediaPlayer({655, 80, 279, 70}, kScreen), (Placement{521, 80, 279, 70}));
  EXPECT_EQ(FitMediaPlayer({10, 10, 900, 700}, kScreen), (Placement{10, 10, 100, 75}));
}

// Here the area varies as well, to show that fitting starts from its left and top edges and not
// from zero.
struct AreaCase {
  const char* name;
  PlacementFit fit;
  Rect screen;
  Placement stored;
  Placement expected;
};

class FittingToAnArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(FittingToAnArea, UsesTheEdgesOfTheUsableArea) {
  EXPECT_EQ(GetParam().fit(GetParam().stored, GetParam().screen), GetParam().expected);
}

// Under the panel the usable height is 600 - 32 = 568. A main window 700 high shrinks to that but
// keeps y 40, so it still ends at 608; FitWholly would not allow this. On the second screen the
// right edge is 2080, which gives 2080 - 640 = 1440 for the main window, 2080 - 340 = 1740 for the
// dialog and 2080 - 279 = 1801 for the media player. An oversize player takes an eighth of the
// area's height, 568 / 8 = 71.
INSTANTIATE_TEST_SUITE_P(Cases, FittingToAnArea,
                         ::testing::Values(AreaCase{"MainUnderThePanelComesDown",
                                                    FitMainWindow,
                                                    kUnderPanel,
                                                    {10, 0, 640, 480},
                                                    {10, 32, 640, 480}},
                                           AreaCase{"MainUnderThePanelShrinksToTheAreaHeight",
                                                    FitMainWindow,
                                                    kUnderPanel,
                                                    {0, 40, 640, 700},
                                                    {0, 40, 640, 568}},
                                           AreaCase{"MainFarDownEndsAtTheAreaBottom",
                                                    FitMainWindow,
                                                    kUnderPanel,
                                                    {10, 900, 640, 480},
                                                    {10, 120, 640, 480}},
                                           AreaCase{"MainOnTheSecondScreenStays",
                                                    FitMainWindow,
                                                    kSecondScreen,
                                                    {1300, 10, 640, 480},
                                                    {1300, 10, 640, 480}},
                                           AreaCase{"MainLeftOfTheSecondScreenMovesToItsEdge",
                                                    FitMainWindow,
                                                    kSecondScreen,
                                                    {1000, 10, 640, 480},
                                                    {1280, 10, 640, 480}},
                                           AreaCase{"MainFarRightEndsAtTheSecondScreensEdge",
                                                    FitMainWindow,
                                                    kSecondScreen,
                                                    {5000, 10, 640, 480},
                                                    {1440, 10, 640, 480}},
                                           AreaCase{"DialogUnderThePanelComesDown",
                                                    KeepOnScreen,
                                                    kUnderPanel,
                                                    {100, 10, 340, 175},
                                                    {100, 32, 340, 175}},
                                           AreaCase{"DialogStickingOutBelowThePanelArea",
                                                    KeepOnScreen,
                                                    kUnderPanel,
                                                    {100, 550, 340, 175},
                                                    {100, 425, 340, 175}},
                                           AreaCase{"DialogStickingOutOfTheSecondScreen",
                                                    KeepOnScreen,
                                                    kSecondScreen,
                                                    {1900, 200, 340, 175},
                                                    {1740, 200, 340, 175}},
                                           AreaCase{"DialogLeftOfTheSecondScreen",
                                                    KeepOnScreen,
                                                    kSecondScreen,
                                                    {1200, 200, 340, 175},
                                                    {1280, 200, 340, 175}},
                                           AreaCase{"WhollyShrinksAndComesUnderThePanel",
                                                    FitWholly,
                                                    kUnderPanel,
                                                    {-5, 0, 900, 640},
                                                    {0, 32, 800, 568}},
                                           AreaCase{"WhollyKeptWhenItFits",
                                                    FitWholly,
                                                    kUnderPanel,
                                                    {20, 40, 640, 480},
                                                    {20, 40, 640, 480}},
                                           AreaCase{"WhollyOnTheSecondScreen",
                                                    FitWholly,
                                                    kSecondScreen,
                                                    {1900, 300, 640, 480},
                                                    {1440, 120, 640, 480}},
                                           AreaCase{"MediaPlayerOversizeIsAnEighthOfTheArea",
                                                    FitMediaPlayer,
                                                    kUnderPanel,
                                                    {10, 10, 900, 700},
                                                    {10, 32, 100, 71}},
                                           AreaCase{"MediaPlayerOnTheSecondScreen",
                                                    FitMediaPlayer,
                                                    kSecondScreen,
                                                    {2000, 80, 279, 70},
                                                    {1801, 80, 279, 70}}),
                         [](const auto& info) { return info.param.name; });

// The frame's top, not the client's, comes to 32, so the title bar stays reachable. The full-size
// window loses both the panel and the decoration: 600 - 32 - 21 = 547. On the second screen x
// becomes 2080 - 340 - 2 = 1738.
TEST(FrameFitting, TheTitleBarStaysBelowThePanel) {
  EXPECT_EQ(FitFrame({100, 0, 340, 175}, kFrameExtent, kUnderPanel, KeepOnScreen),
            (Placement{100, 32, 340, 175}));
  EXPECT_EQ(FitFrame({0, 0, 800, 600}, kFrameExtent, kUnderPanel, FitWholly),
            (Placement{0, 32, 798, 547}));
  EXPECT_EQ(FitFrame({2070, 10, 340, 175}, kFrameExtent, kSecondScreen, KeepOnScreen),
            (Placement{1738, 10, 340, 175}));
}

TEST(PlacementSettings, MainWindowDefaultsDifferBetweenCreationAndFirstShow) {
  testing::TempDir home;
  const IniFile settings(home.File("karteo.ini"));
  // Nothing has been written yet, so both reads give defaults, and the flag alone decides which.
  EXPECT_EQ(ReadMainWindowPlacement(settings, false), (Placement{0, 0, 640, 480}));
  EXPECT_EQ(ReadMainWindowPlacement(settings, true), (Placement{1, 1, 800, 580}));
  EXPECT_EQ(ReadMainWindowState(settings), 0);
}

TEST(PlacementSettings, WrittenPlacementsReadBack) {
  testing::TempDir home;
  IniFile settings(home.File("karteo.ini"));
  WriteMainWindowPlacement(settings, {12, 34, 700, 500}, 2);
  // The flag that chose between the defaults no longer matters once a placement is stored.
  EXPECT_EQ(ReadMainWindowPlacement(settings, true), (Placement{12, 34, 700, 500}));
  EXPECT_EQ(ReadMainWindowState(settings), 2);

  IniFile cardSettings(home.File("kartei.ini"));
  // The caller passes the yes/no window's size, and only its position is written below. The media
  // player keeps all four values.
  EXPECT_EQ(ReadYesNoPlacement(cardSettings, 340, 175), (Placement{100, 200, 340, 175}));
  EXPECT_EQ(ReadMediaPlayerPlacement(cardSettings), (Placement{655, 80, 279, 70}));
  WriteYesNoPosition(cardSettings, 300, 250);
  WriteMediaPlayerPlacement(cardSettings, {5, 6, 300, 120});
  EXPECT_EQ(ReadYesNoPlacement(cardSettings, 340, 175), (Placement{300, 250, 340, 175}));
  EXPECT_EQ(ReadMediaPlayerPlacement(cardSettings), (Placement{5, 6, 300, 120}));
}

// The minimum is the least size the companion may be cut down to when a side has too little room
// for its full size.
struct ClearOfCase {
  const char* name;
  Placement companion;  // whole frames
  Size minimum;
  Rect screen;
  Placement expected;
};

// The learning window's frame at its default place (2, 80; 640 x 480 and its decoration).
constexpr Rect kLearningFrame{2, 80, 644, 585};
// Beside the owner's right edge at 644 this leaves 380 pixels, and the wider screen below leaves
// 636. Under its bottom edge at 585 there are 183 here.
constexpr Rect kScreen1024{0, 0, 1024, 768};
constexpr Rect kScreen1280{0, 0, 1280, 800};

class KeepClearOfOwner : public ::testing::TestWithParam<ClearOfCase> {};

TEST_P(KeepClearOfOwner, MovesToTheNearestSideWithRoom) {
  const ClearOfCase& c = GetParam();
  EXPECT_EQ(KeepClearOf(c.companion, c.minimum, kLearningFrame, c.screen), c.expected);
}

// A side counts only if its room reaches the minimum. Typing needs 100 of the 183 pixels below, so
// it goes there and shrinks from 225 to 183. Statistics needs 300, more than the 183 below or the
// 80 above, so it goes right, where 380 covers its minimum of 340. NoRoom needs 500 x 400, which
// no side offers.
INSTANTIATE_TEST_SUITE_P(
    Companions, KeepClearOfOwner,
    ::testing::Values(
        // Beside its owner already: it stays.
        ClearOfCase{"MediaPlayer", {655, 80, 281, 95}, {100, 60}, kScreen1024, {655, 80, 281, 95}},
        // Over the owner's status line: just below it.
        ClearOfCase{"Choice", {76, 572, 582, 179}, {300, 120}, kScreen1024, {76, 585, 582, 179}},
        // Below there is less room than it has height: it gives some up.
        ClearOfCase{"Typing", {1, 480, 802, 225}, {200, 100}, kScreen1024, {1, 585, 802, 183}},
        // Below and above too low for it: on the right, narrower.
        ClearOfCase{
            "Statistics", {582, 230, 454, 535}, {340, 300}, kScreen1024, {644, 230, 380, 535}},
        ClearOfCase{
            "StatisticsWide", {582, 230, 454, 535}, {340, 300}, kScreen1280, {644, 230, 454, 535}},
        // Nowhere room enough: the place stays as it was.
        ClearOfCase{"NoRoom", {300, 300, 500, 400}, {500, 400}, kScreen1024, {300, 300, 500, 400}}),
    [](const ::testing::TestParamInfo<ClearOfCase>& info) { return info.param.name; });

TEST(PlacementSettings, EachWindowHasItsOwnLetteredKeysInThePositionSection) {
  testing::TempDir home;
  IniFile settings(home.File("kartei.ini"));
  // With no keys stored, the placement passed in comes back unchanged.
  EXPECT_EQ(ReadPlacement(settings, 'L', {2, 80, 640, 480}), (Placement{2, 80, 640, 480}));
  WritePlacement(settings, 'L', {7, 8, 600, 400});
  // Reading the raw keys fixes their names, so settings files already written stay readable.
  EXPECT_EQ(settings.ReadInteger("POS", "xL", 0), 7);
  EXPECT_EQ(settings.ReadInteger("POS", "yL", 0), 8);
  EXPECT_EQ(settings.ReadInteger("POS", "cxL", 0), 600);
  EXPECT_EQ(settings.ReadInteger("POS", "cyL", 0), 400);
  EXPECT_EQ(ReadPlacement(settings, 'L', {2, 80, 640, 480}), (Placement{7, 8, 600, 400}));
  // Another letter is another window.
  EXPECT_EQ(ReadPlacement(settings, 'Q', {1, 2, 3, 4}), (Placement{1, 2, 3, 4}));
}

TEST(PlacementSettings, AWindowOfItsOwnSizeStoresOnlyItsCorner) {
  testing::TempDir home;
  IniFile settings(home.File("kartei.ini"));
  // A width under the same letter is planted first, to show that ReadPosition ignores it.
  settings.WriteInteger("POS", "cxQ", 999);
  WritePosition(settings, 'Q', 60, 70);
  EXPECT_EQ(settings.ReadInteger("POS", "xQ", 0), 60);
  EXPECT_EQ(settings.ReadInteger("POS", "yQ", 0), 70);
  // The default of -1 coming back proves that no height was written.
  EXPECT_EQ(settings.ReadInteger("POS", "cyQ", -1), -1);
  // The stored size is not the window's: its own size wins.
  EXPECT_EQ(ReadPosition(settings, 'Q', {100, 200, 340, 175}), (Placement{60, 70, 340, 175}));
  // A window named by two letters keeps apart from the one named by its first.
  EXPECT_EQ(ReadPosition(settings, "QL", {10, 80, 300, 120}), (Placement{10, 80, 300, 120}));
  WritePosition(settings, "QL", 5, 6);
  EXPECT_EQ(settings.ReadInteger("POS", "xQL", 0), 5);
  EXPECT_EQ(settings.ReadInteger("POS", "yQL", 0), 6);
  EXPECT_EQ(ReadPosition(settings, "QL", {10, 80, 300, 120}), (Placement{5, 6, 300, 120}));
  // Writing under QL must leave the keys of Q alone, so its x is still 60.
  EXPECT_EQ(settings.ReadInteger("POS", "xQ", 0), 60);
}

}  // namespace
}  // namespace karteo
