// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/link_placeholder.h"

#include <gtest/gtest.h>

#include "support/card_file_builder.h"

namespace karteo {
namespace {

// Checks the text steps that put a link into a card side at the placeholder "<+>". FindLinkAnchor
// picks the stretch the link replaces and WithLink writes it there; LinkText and LinkMarkup supply
// the shown text and the tag, and WithoutPlaceholders clears leftovers. FindSourceRecord finds the
// card to be changed by its ID. The functions work on plain strings and a card table in memory, so
// no window is needed.
TEST(LinkText, IsTheSelectionOrSixDots) {
  EXPECT_EQ(LinkText("Paris"), "Paris");
  EXPECT_EQ(LinkText(""), "......");
}

TEST(LinkMarkup, NamesTheTargetAndShowsTheText) {
  EXPECT_EQ(LinkMarkup("000042", "Paris"), "<a href=\"000042\">Paris</a>");
}

// selectionStart is a byte offset into side, with the placeholder counted: "Die Hauptstadt " has
// 15 characters, so the "<+>" behind it starts at 15. An offset beyond the end, 40 in "kurz", puts
// the link at the end.
struct AnchorCase {
  const char* what;
  const char* side;
  std::size_t selectionStart;
  const char* linkText;
  bool textSelected;
  const char* linked;
};

class LinkAnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(LinkAnchorTest, TheLinkTakesNoTextButItsOwn) {
  const AnchorCase& c = GetParam();
  const LinkAnchor anchor = FindLinkAnchor(c.side, c.selectionStart, c.linkText, c.textSelected);
  EXPECT_EQ(WithLink(c.side, anchor, "[L]"), c.linked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkAnchorTest,
    ::testing::Values(
        AnchorCase{"placeholder and selected text", "Die Hauptstadt <+>Paris liegt", 15, "Paris",
                   true, "Die Hauptstadt [L] liegt"},
        AnchorCase{"nothing selected", "Am <+>Ende", 3, "......", false, "Am [L]Ende"},
        AnchorCase{"the first placeholder counts", "a<+>b<+>b", 1, "b", true, "a[L]<+>b"},
        AnchorCase{"text after the placeholder changed", "Stadt <+>Rom", 6, "Paris", true,
                   "Stadt [L]Rom"},
        AnchorCase{"placeholder removed, text still there", "Die Stadt Paris", 10, "Paris", true,
                   "Die Stadt [L]"},
        AnchorCase{"placeholder removed, text changed", "Die Stadt Rom und mehr", 10, "Paris", true,
                   "Die Stadt [L]Rom und mehr"},
        AnchorCase{"placeholder removed, side shortened", "kurz", 40, "Paris", true, "kurz[L]"},
        AnchorCase{"placeholder removed, nothing selected", "abc", 1, "......", false, "a[L]bc"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// An incomplete "<+" at the end and ordinary tags stay untouched.
TEST(WithoutPlaceholders, RemovesEveryPlaceholderAndNothingElse) {
  EXPECT_EQ(WithoutPlaceholders("a<+>b<+>c<+"), "abc<+");
  EXPECT_EQ(WithoutPlaceholders("<+><+>"), "");
  EXPECT_EQ(WithoutPlaceholders("<a href=\"1\">x</a>"), "<a href=\"1\">x</a>");
}

// The record number is only a hint, the ID decides. A sentinel record stands first, so card 000002
// is record 3.
TEST(FindSourceRecord, FollowsTheSourceCardWhereverItWent) {
  CardFile file = testing::CardFileBuilder().AddCards(4).InMemory();
  const TTbo2& cards = file.cards;
  EXPECT_EQ(FindSourceRecord(cards, 3, "000002"), 3);
  // A card inserted before the source moved it one record down.
  EXPECT_EQ(FindSourceRecord(cards, 2, "000002"), 3);
  // The hint 40 lies beyond the table, and the card is still found.
  EXPECT_EQ(FindSourceRecord(cards, 40, "000004"), 5);
  // The source was cut: no other card takes its link.
  EXPECT_EQ(FindSourceRecord(cards, 3, "000099"), std::nullopt);
}

}  // namespace
}  // namespace karteo
