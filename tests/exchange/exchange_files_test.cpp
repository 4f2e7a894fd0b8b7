#include "exchange/exchange_files.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace karteo {
namespace {

TEST(ExchangeFiles, LineFeedsAreCrLfInTheFileAndOneLineFeedWhenRead) {
  EXPECT_EQ(ToTextMode("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(FromTextMode("a\r\nb\r\n"), "a\nb\n");
  EXPECT_EQ(FromTextMode("a\rb\n\r"), "a\rb\n\r");
  testing::TempDir dir;
  const std::string path = dir.File("out.txt");
  ASSERT_TRUE(WriteTextFile(path, "Haus\xA4\nhouse|\n"));
  EXPECT_EQ(testing::TempDir::Read(path), "Haus\xA4\r\nhouse|\r\n");
  EXPECT_EQ(ReadTextFile(path), "Haus\xA4\nhouse|\n");
  EXPECT_FALSE(ReadTextFile(dir.File("missing.txt")));
}

TEST(ExchangeFiles, TxtIsAppendedToANameWithoutIt) {
  EXPECT_EQ(WithTxtExtension("liste.csv"), "liste.csv.txt");
  EXPECT_EQ(WithTxtExtension("liste"), "liste.txt");
  EXPECT_EQ(WithTxtExtension("liste.txt"), "liste.txt");
  EXPECT_EQ(WithTxtExtension("LISTE.TXT"), "LISTE.TXT");
}

TEST(ExchangeFiles, ANulByteMarksAFileThatIsNoText) {
  EXPECT_TRUE(LooksBinary(std::string("a\0b", 3)));
  EXPECT_FALSE(LooksBinary("Haus\xA4\nhouse|\n"));
}

}  // namespace
}  // namespace karteo
