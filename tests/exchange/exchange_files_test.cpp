// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exchange_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks the helpers that the exchange dialogs read and write files with. Text has single line
// feeds in memory and CR LF on disk: ToTextMode converts on the way out, and ReadTextFile applies
// the reverse on the way in. The long cases compare FromTextMode with a plain reference loop at
// shifting offsets. ReplaceCardTableFile is checked for the backup it leaves and for its behaviour
// when the rename fails.
TEST(ExchangeFiles, LineFeedsAreCrLfInTheFileAndOneLineFeedWhenRead) {
  EXPECT_EQ(ToTextMode("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(FromTextMode("a\r\nb\r\n"), "a\nb\n");
  // Only a CR directly before a line feed is dropped. A CR on its own, or one after the line feed,
  // is text and stays.
  EXPECT_EQ(FromTextMode("a\rb\n\r"), "a\rb\n\r");
  testing::TempDir dir;
  const std::string path = dir.File("out.txt");
  // WriteFileSafely writes the bytes as given, so the caller converts first; ReadTextFile below
  // converts by itself.
  ASSERT_TRUE(WriteFileSafely(path, ToTextMode("Haus\xA4\nhouse|\n")));
  EXPECT_EQ(testing::TempDir::Read(path), "Haus\xA4\r\nhouse|\r\n");
  EXPECT_EQ(ReadTextFile(path), "Haus\xA4\nhouse|\n");
  // A missing file gives no value, which differs from the empty text of an empty file.
  EXPECT_FALSE(ReadTextFile(dir.File("missing.txt")));
}

// Long texts go through the conversion in blocks of 64 bytes; the line ends of these cases
// fall on every place of a block, at its edges and at the end of the text.
struct LineEndCase {
  const char* name;
  std::string lineEnd;  // put after each line of text
  // May be 0, which makes the text nothing but line ends.
  std::size_t lineLength;
  std::size_t lines;
  std::string tail;  // after the last line
};

// Every CR LF taken from the left becomes one line feed; a lone CR stays.
std::string EachCrLfAsOneFeed(std::string bytes) {
  // Erasing the CR leaves the line feed at this place, and the search goes on behind it. So
  // "\r\r\n" becomes "\r\n" and is not shortened again, although a new pair has formed.
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
       at = bytes.find("\r\n", at + 1)) {
    bytes.erase(at, 1);
  }
  return bytes;
}

// Runs once for each LineEndCase in the list below.
class LongTextModeTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(LongTextModeTest, EveryCrLfBecomesOneLineFeed) {
  const LineEndCase& line = GetParam();
  // The leading bytes shift the text by 0 to 69 places, more than one block of 64, so that a given
  // line end meets each offset within a block.
  for (std::size_t start = 0; start < 70; ++start) {
    std::string bytes(start, 's');
    for (std::size_t i = 0; i < line.lines; ++i) {
      // The letters change with line and column, so a byte that is lost, doubled or moved shows up
      // in the comparison.
      for (std::size_t k = 0; k < line.lineLength; ++k)
        bytes += static_cast<char>('a' + (i + k) % 26);
      bytes += line.lineEnd;
    }
    bytes += line.tail;
    ASSERT_EQ(FromTextMode(bytes), EachCrLfAsOneFeed(bytes)) << line.name << " from " << start;
  }
}

// The lengths are chosen against the block size: 61 letters with CR LF make 63 bytes, so each line
// end falls one place earlier in its block than the one before.
INSTANTIATE_TEST_SUITE_P(LineEnds, LongTextModeTest,
                         ::testing::ValuesIn(std::vector<LineEndCase>{
                             {"crlf_after_short_lines", "\r\n", 5, 60, ""},
                             {"crlf_after_long_lines", "\r\n", 61, 9, "x"},
                             {"only_crlf", "\r\n", 0, 150, ""},
                             {"lone_cr", "\r", 7, 50, "\r"},
                             {"cr_before_crlf", "\r\r\n", 3, 60, "\r\n"},
                             {"crlf_and_a_lone_cr", "\r\nx\r", 30, 20, "\r\r"},
                             {"lines_without_cr", "\n", 40, 20, "\n"},
                             {"cr_at_the_end", "\r\n", 64, 4, "\r"},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExchangeFiles, ALongFileIsReadInTextMode) {
  std::string text;
  for (int card = 0; card < 500; ++card) text += "Haus " + std::to_string(card) + "\xA4\nhouse|\n";
  testing::TempDir dir;
  const std::string path = dir.File("lang.txt");
  ASSERT_TRUE(WriteFileSafely(path, ToTextMode(text)));
  EXPECT_EQ(ReadTextFile(path), text);
}

// The extension is added, not exchanged, so "liste.csv" keeps its ending inside the name. An
// existing .txt counts in either case.
TEST(ExchangeFiles, TxtIsAppendedToANameWithoutIt) {
  EXPECT_EQ(WithTxtExtension("liste.csv"), "liste.csv.txt");
  EXPECT_EQ(WithTxtExtension("liste"), "liste.txt");
  EXPECT_EQ(WithTxtExtension("liste.txt"), "liste.txt");
  EXPECT_EQ(WithTxtExtension("LISTE.TXT"), "LISTE.TXT");
}

TEST(ExchangeFiles, AReplacedCardTableIsKeptAsTheBackup) {
  testing::TempDir dir;
  const std::string path = dir.File("kartei.tbo");
  // The result is an error text, so no value means success. With no earlier table there is nothing
  // to keep, and no backup appears.
  EXPECT_FALSE(ReplaceCardTableFile(path, "neu\n"));
  EXPECT_EQ(testing::TempDir::Read(path), "neu\r\n");
  EXPECT_FALSE(FileExists(dir.File("kartei.tb~")));
  EXPECT_FALSE(ReplaceCardTableFile(path, "neuer\n"));
  EXPECT_EQ(testing::TempDir::Read(path), "neuer\r\n");
  EXPECT_EQ(testing::TempDir::Read(dir.File("kartei.tb~")), "neu\r\n");
  // A failed rename is simulated here. The caller gets the message, and the table under its own
  // name still has the previous content.
  EXPECT_EQ(ReplaceCardTableFile(path, "x", {.failRename = true}),
            "Karteidatei " + path + " nicht geschrieben");
  EXPECT_EQ(testing::TempDir::Read(path), "neuer\r\n");
}

}  // namespace
}  // namespace karteo
