// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup_commands.h"

#include <gtest/gtest.h>

#include <functional>

namespace karteo {
namespace {

// A side written with "[" and "]" around the selection and "|" at the caret, e.g. "ein [Haus]|".
SideEdit Side(std::string_view marked) {
  SideEdit edit;
  for (const char c : marked) {
    if (c == '[') {
      // The markers are not copied into the text, so its size so far is the position the next
      // character will get.
      edit.selectionStart = edit.text.size();
    } else if (c == ']') {
      edit.selectionLength = edit.text.size() - edit.selectionStart;
    } else if (c == '|') {
      edit.caret = edit.text.size();
    } else {
      edit.text += c;
    }
  }
  // Without a selection its start follows the caret, as in an edit control: "Hund|Katze" gives
  // caret 4, start 4 and length 0. "ein |[Haus] steht" keeps its own start 4 and length 4.
  if (edit.selectionLength == 0) edit.selectionStart = edit.caret;
  return edit;
}

// The reverse of Side for results. It writes only the caret, so it first checks that the command
// left nothing selected and the selection start on the caret; otherwise the returned string would
// hide the difference.
std::string Marked(const SideEdit& edit) {
  EXPECT_EQ(edit.selectionLength, 0u);
  EXPECT_EQ(edit.selectionStart, edit.caret);
  std::string text = edit.text;
  text.insert(edit.caret, "|");
  return text;
}

// One command with its input and expected result in the notation of Side. The name becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct TransformCase {
  const char* name;
  std::function<SideEdit(const SideEdit&)> command;
  const char* before;
  const char* after;
};

class MarkupTransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(MarkupTransformTest, GivesTheTextAndTheCaret) {
  EXPECT_EQ(Marked(GetParam().command(Side(GetParam().before))), GetParam().after);
}

// The expected texts are Windows-1252 bytes, so \xFC and \xF6 each count as one position. With
// nothing selected, emphasis and size leave the caret between their tags; around a selection it
// goes behind the closing tag. In the carriage return case the caret moves from 10 to 12: two
// returns before it go and one "<br>" of four characters comes.
INSTANTIATE_TEST_SUITE_P(
    Commands, MarkupTransformTest,
    ::testing::Values(
        TransformCase{"LineBreakAtTheCaret", WriteLineBreak, "Hund|Katze", "Hund<br>|Katze"},
        TransformCase{"LineBreakReplacesTheSelection", WriteLineBreak, "Hund[ ]|Katze",
                      "Hund<br>|Katze"},
        TransformCase{"BoldWithNothingSelected",
                      [](const SideEdit& e) { return WriteEmphasis(e, Emphasis::kBold); },
                      "ein |Haus", "ein <b>|</b>Haus"},
        TransformCase{"ItalicAroundTheSelection",
                      [](const SideEdit& e) { return WriteEmphasis(e, Emphasis::kItalic); },
                      "ein [Haus]|", "ein <i>Haus</i>|"},
        TransformCase{"UnderlineWithTheCaretBeforeTheSelection",
                      [](const SideEdit& e) { return WriteEmphasis(e, Emphasis::kUnderline); },
                      "ein |[Haus] steht", "ein <u>Haus</u>| steht"},
        TransformCase{"Size14AroundHaus", [](const SideEdit& e) { return WriteFontSize(e, 14); },
                      "das [Haus]|", "das <font size=\"14\">Haus</font>|"},
        TransformCase{"SizeWithNothingSelected",
                      [](const SideEdit& e) { return WriteFontSize(e, 6); }, "|",
                      "<font size=\"6\">|</font>"},
        TransformCase{"SubstituteForLess",
                      [](const SideEdit& e) { return WriteSubstitute(e, '<'); }, "a|b", "a&lt;|b"},
        TransformCase{"SubstituteForGreater",
                      [](const SideEdit& e) { return WriteSubstitute(e, '>'); }, "a[x]|b",
                      "a&gt;|b"},
        TransformCase{"NavigationMarkAtTheStartWhateverIsSelected", WriteNavigationMark,
                      "Haupt[stadt]|", "<navigation>|Hauptstadt"},
        TransformCase{"TopicMarkKeepsTheSelectedText",
                      [](const SideEdit& e) { return WriteTopicMark(e, "Rom"); }, "die [Stadt]|",
                      "die <topic=\"Rom\">|Stadt"},
        TransformCase{"TopicMarkAtTheCaret",
                      [](const SideEdit& e) { return WriteTopicMark(e, "Antike Welt"); }, "A|B",
                      "A<topic=\"Antike Welt\">|B"},
        TransformCase{
            "PictureReference",
            [](const SideEdit& e) { return WritePictureReference(e, "Picture\\rom.jpg"); }, "Rom |",
            "Rom <img src=\"Picture\\rom.jpg\" border=\"0\">|"},
        TransformCase{"MediaReference",
                      [](const SideEdit& e) { return WriteMediaReference(e, "ton.wav"); }, "|",
                      "<embed src=\"ton.wav\" width=\"353\" height=\"289\">|"},
        TransformCase{
            "TextAttachment",
            [](const SideEdit& e) { return WriteAttachment(e, Attachment::kText, "a.rtf"); }, "x |",
            "x <#TEXT:a.rtf (.rtf! Ausrufezeichen anf\xFCgen = Text zuerst anzeigen)>|"},
        TransformCase{
            "PictureAttachment",
            [](const SideEdit& e) { return WriteAttachment(e, Attachment::kPicture, "b.jpg"); },
            "|", "<#SHOW:b.jpg+ (Pluszeichen l\xF6schen = Grafik zuerst anzeigen)>|"},
        TransformCase{
            "VideoAttachment",
            [](const SideEdit& e) { return WriteAttachment(e, Attachment::kVideo, "c.avi"); }, "|",
            "<#PLAY:c.avi+ (Pluszeichen l\xF6schen = Video zuerst anzeigen)>|"},
        TransformCase{"MarkAllLineBreaksOnlyWhereMissing", MarkAllLineBreaks,
                      "eins<br>\nzwei|\ndrei\n", "eins<br>\nzwei|<br>\ndrei<br>\n"},
        TransformCase{"MarkAllLineBreaksDropsCarriageReturns", MarkAllLineBreaks,
                      "a<br>\r\nb\r\n|c", "a<br>\nb<br>\n|c"},
        TransformCase{"MarkAllLineBreaksWithNoLineFeed", MarkAllLineBreaks, "ab|", "ab|"},
        TransformCase{"APositionBeyondTheEndCountsAsTheEnd",
                      [](const SideEdit& e) {
                        // The notation can't express a position outside the text, so the case sets
                        // it by hand: 99 in a text of two characters must act like 2.
                        SideEdit beyond = e;
                        // Both positions move together, since nothing is selected here.
                        beyond.caret = beyond.selectionStart = 99;
                        return WriteLineBreak(beyond);
                      },
                      "ab|", "ab<br>|"}),
    [](const auto& info) { return std::string(info.param.name); });

// The selection in "Start[seite]" is not replaced, because the home text goes to the front
// whatever is selected. A second call does not look for an earlier one, so the marks stand there
// twice.
TEST(HomeText, GoesToTheStartOfTheFrontAgainEachTime) {
  const SideEdit once = WriteHomeText(Side("Start[seite]|"));
  EXPECT_EQ(once.text, "<navigation><home><br>Startseite");
  EXPECT_EQ(WriteHomeText(once).text, "<navigation><home><br><navigation><home><br>Startseite");
}

}  // namespace
}  // namespace karteo
