// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON lines of karteo-tool dump.
#include "storage/table_json.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks string escaping by itself, then whole dumps of small files in a temporary directory. A
// dump is judged by its exit code and the exact text on both streams, so a result sent to the
// wrong stream fails too.
TEST(TableJson, StringsAreEscaped) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "\"\""},
      {"plain text", "\"plain text\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"line\nbreak\r\ttab", "\"line\\nbreak\\r\\ttab\""},
      {"\x01\x0f\x1f", "\"\\u0001\\u000f\\u001f\""},
      {"f\xC3\xBCr \xE2\x82\xAC", "\"f\xC3\xBCr \xE2\x82\xAC\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(JsonString(text), json) << text;
}

TEST(TableJson, DumpPrintsNamesThenRecordsConvertedWithAbsentAsNull) {
  testing::TempDir dir;
  // The literals are split because a hex escape takes in every hex digit that follows: "\x0f"
  // directly before "Answer" would swallow the A.
  const std::string path = dir.Write("cards.tbo",
                                     "ID\x0fQuestion\x0f"
                                     "Answer\r\n"
                                     "@@\x0f\x0f\r\n"
                                     "000001\x0f"
                                     "f\xFCr \x80\x0f"
                                     "a\\nb\r\n"
                                     "000002\r\n");
  std::ostringstream out, err;
  EXPECT_EQ(DumpTableFile(path, out, err), 0);
  // The @@ line has both separators, so its fields are present and empty; 000002 has none, so its
  // other fields are null. Byte FC becomes C3 BC and byte 80 the euro sign E2 82 AC.
  EXPECT_EQ(out.str(),
            "[\"ID\",\"Question\",\"Answer\"]\n"
            "[\"@@\",\"\",\"\"]\n"
            "[\"000001\",\"f\xC3\xBCr \xE2\x82\xAC\",\"a\\nb\"]\n"
            "[\"000002\",null,null]\n");
  EXPECT_EQ(err.str(), "");
}

// Without a single name the names line is still printed, as an empty array.
TEST(TableJson, EmptyFileGivesOneEmptyArray) {
  testing::TempDir dir;
  std::ostringstream out, err;
  EXPECT_EQ(DumpTableFile(dir.Write("empty.idt", ""), out, err), 0);
  EXPECT_EQ(out.str(), "[]\n");
}

TEST(TableJson, UnreadablePathsAreReportedWithExitCodeTwo) {
  testing::TempDir dir;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {dir.File("missing.tbo"), "Datei oder Verzeichnis nicht gefunden"},
      {dir.path().string(), "Ist ein Verzeichnis"},
  };
  for (const auto& [path, reason] : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(DumpTableFile(path, out, err), 2) << path;
    EXPECT_EQ(err.str(), "karteo-tool: " + path + " kann nicht gelesen werden: " + reason + "\n");
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
}  // namespace karteo
