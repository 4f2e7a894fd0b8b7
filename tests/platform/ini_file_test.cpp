// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "platform/files.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::TempDir;

// Checks reading and writing of settings files in the manner of Windows profiles: sections, keys,
// defaults, and changes that touch a single line. Most tests write exact bytes to settings.ini,
// act through an IniFile and compare either the value read or the whole file. A write goes to disk
// at once unless HoldWrites was called; from then on changes gather in memory until Save.
// Unreadable, oversized or special files read as defaults and are not written.
class IniFileTest : public ::testing::Test {
 protected:
  // An IniFile over a file holding the given bytes.
  IniFile With(const std::string& bytes) { return IniFile(dir_.Write("settings.ini", bytes)); }
  // Reads the disk directly, past any IniFile, so changes that are only held do not show.
  std::string Contents() const { return TempDir::Read(dir_.File("settings.ini")); }

  TempDir dir_;
};

// One lookup in a file given byte for byte. An expected "def" means that the key was not found.
struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
};

// The first match wins, for sections as for keys. A value starts after the first equals sign, so
// "k=x=y" gives "x=y", and a section name runs to the last bracket, so "[x]y]" names "x]y". A key
// that is present but empty gives an empty value, not the default.
TEST_F(IniFileTest, ReadStringFindsKeysLikeWindowsProfiles) {
  const ReadCase cases[] = {
      {"plain", "[POS]\r\nx=12\r\n", "POS", "x", "12"},
      {"section and key without letter case", "[Pos]\r\nXM=7\r\n", "pOS", "xm", "7"},
      {"umlauts without letter case", "[\xC4nderung]\r\n\xDC=1\r\n", "\xE4nderung", "\xFC", "1"},
      {"blanks around value trimmed", "[a]\r\nk =  \t v w \t \r\n", "a", "k", "v w"},
      {"blanks around names", "  [ a ]  \r\n  k  = v\r\n", "a", "k", "v"},
      {"LF line ends", "[a]\nk=v\n[b]\nk=w\n", "b", "k", "w"},
      {"last line without line end", "[a]\r\nk=v", "a", "k", "v"},
      {"empty value is not the default", "[a]\r\nk=\r\n", "a", "k", ""},
      {"value keeps further equals signs", "[a]\r\nk=x=y\r\n", "a", "k", "x=y"},
      {"first of two keys", "[a]\r\nk=1\r\nK=2\r\n", "a", "k", "1"},
      {"first of two sections", "[a]\r\nk=1\r\n[A]\r\nk=2\r\n", "a", "k", "1"},
      {"key of another section not found", "[a]\r\nk=1\r\n[b]\r\n", "b", "k", "def"},
      {"key before any section not found", "k=1\r\n[a]\r\n", "a", "k", "def"},
      {"comment line is no key", "[a]\r\n;k=1\r\n", "a", "k", "def"},
      {"section name with bracket", "[x]y]\r\nk=1\r\n", "x]y", "k", "1"},
      {"Windows-1252 bytes kept", "[a]\r\nk=\x80\xE4\x9F\r\n", "a", "k", "\x80\xE4\x9F"},
  };
  for (const ReadCase& c : cases) {
    // With writes settings.ini anew, so no case sees the file of the one before.
    EXPECT_EQ(With(c.file).ReadString(c.section, c.key, "def"), c.expected) << c.name;
  }
}

TEST_F(IniFileTest, MissingFileReadsAsDefaults) {
  const IniFile ini(dir_.File("none.ini"));
  EXPECT_EQ(ini.ReadString("a", "k", "fallback"), "fallback");
  EXPECT_EQ(ini.ReadInteger("a", "k", -3), -3);
  // Reading must not create the file.
  EXPECT_FALSE(std::filesystem::exists(dir_.File("none.ini")));
}

TEST_F(IniFileTest, ASettingsFileThatIsNoRegularFileReadsAsDefaultsAndIsNotWritten) {
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    const std::string path = dir_.File(std::string(testing::Describe(kind)) + ".ini");
    testing::MakeNonRegular(path, kind);
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("POS", "x", "fallback"), "fallback") << testing::Describe(kind);
    EXPECT_EQ(ini.ReadInteger("POS", "x", 7), 7) << testing::Describe(kind);
    EXPECT_FALSE(ini.WriteString("POS", "x", "1")) << testing::Describe(kind);
  }
}

// The limit counts for the default as well: "uvwxyz" cut at 2 gives "uv". A limit of 0 gives an
// empty string, not the whole value.
TEST_F(IniFileTest, ReadStringCutsValueAndDefaultAtMaxLength) {
  const IniFile ini = With("[a]\r\nk=abcdef\r\n");
  EXPECT_EQ(ini.ReadString("a", "k", "", 3), "abc");
  EXPECT_EQ(ini.ReadString("a", "missing", "uvwxyz", 2), "uv");
  EXPECT_EQ(ini.ReadString("a", "k", "", 0), "");
}

// A minus sign is taken only with a digit after it, and reading stops at the first other
// character: "-12x" gives -12, while "-x" and "+5" hold no number and give the default, here -1.
// Numbers out of range stop at the limits of long instead of wrapping.
TEST_F(IniFileTest, ReadIntegerTakesLeadingDigits) {
  const struct {
    std::string value;
    long expected;
  } cases[] = {
      {"42", 42},
      {"12abc", 12},
      {"abc", -1},
      {"", -1},
      {"-5", -5},
      {"-12x", -12},
      {"-", -1},
      {"-x", -1},
      {"+5", -1},
      {"007", 7},
      {"  99  ", 99},
      {"99999999999999999999999", LONG_MAX},
      {"-99999999999999999999999", LONG_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(With("[a]\r\nk=" + c.value + "\r\n").ReadInteger("a", "k", -1), c.expected)
        << "value \"" << c.value << "\"";
  }
  EXPECT_EQ(With("[a]\r\n").ReadInteger("a", "k", 640), 640);
}

// The whole file before and after one write, so a change to any other line shows as well.
struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

// A changed line takes the key as the caller spells it, so "XM=1" becomes "xm=5". A new key goes
// after the last filled line of its section, before the blank lines that part it from the next.
// Lines that are written end in CR LF even where the file uses LF, and untouched lines keep their
// own ends. Each CR or LF inside a value becomes one blank, so CR LF leaves two; otherwise the
// "[b]" in that value would begin a section.
TEST_F(IniFileTest, WriteStringChangesOnlyItsOwnLine) {
  const WriteCase cases[] = {
      {"replace keeps other lines byte for byte", "; note\n[a]\r\n x = 1 \r\nk=old\r\ny=2\n", "a",
       "k", "new", "; note\n[a]\r\n x = 1 \r\nk=new\r\ny=2\n"},
      {"replace without letter case", "[POS]\r\nXM=1\r\n", "pos", "xm", "5", "[POS]\r\nxm=5\r\n"},
      {"new key after the last filled line of its section", "[a]\r\nk=1\r\n\r\n[b]\r\nk=2\r\n", "a",
       "n", "3", "[a]\r\nk=1\r\nn=3\r\n\r\n[b]\r\nk=2\r\n"},
      {"new key in a section at the end without line end", "[a]\r\nk=1", "a", "n", "3",
       "[a]\r\nk=1\r\nn=3\r\n"},
      {"new section appended after a blank line", "[a]\r\nk=1\r\n", "b", "n", "3",
       "[a]\r\nk=1\r\n\r\n[b]\r\nn=3\r\n"},
      {"new section after a blank line already there", "[a]\r\nk=1\r\n\r\n", "b", "n", "3",
       "[a]\r\nk=1\r\n\r\n[b]\r\nn=3\r\n"},
      {"new section after a last line without end", "[a]\nk=1", "b", "n", "3",
       "[a]\nk=1\r\n\r\n[b]\r\nn=3\r\n"},
      {"empty file", "", "b", "n", "3", "[b]\r\nn=3\r\n"},
      {"only the first of duplicate sections", "[a]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", "9",
       "[a]\r\nk=9\r\n[a]\r\nk=2\r\n"},
      {"line break inside the value stays on the line", "", "a", "k", "x\r\n[b]\ny",
       "[a]\r\nk=x  [b] y\r\n"},
      {"names trimmed", "", " a ", " k ", "v", "[a]\r\nk=v\r\n"},
  };
  for (const WriteCase& c : cases) {
    IniFile ini = With(c.before);
    EXPECT_TRUE(ini.WriteString(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(Contents(), c.after) << c.name;
  }
}

TEST_F(IniFileTest, WriteCreatesTheFileAndReadsBack) {
  IniFile ini(dir_.File("new.ini"));
  ASSERT_TRUE(ini.WriteInteger("POS", "xM", -20));
  ASSERT_TRUE(ini.WriteString("LIST", "1", "C:\\karten\\deutsch.tbo"));
  // Written last, but it must land in [POS], ahead of the [LIST] section that was added in
  // between.
  ASSERT_TRUE(ini.WriteInteger("POS", "yM", 30));
  EXPECT_EQ(TempDir::Read(dir_.File("new.ini")),
            "[POS]\r\nxM=-20\r\nyM=30\r\n\r\n[LIST]\r\n1=C:\\karten\\deutsch.tbo\r\n");
  EXPECT_EQ(ini.ReadInteger("pos", "XM", 0), -20);
  EXPECT_EQ(ini.ReadString("list", "1", ""), "C:\\karten\\deutsch.tbo");
}

// Each name would read back as something else: "x=y" as the key x, ";x" as a comment, "[x" as the
// start of a section line, and a line break would split the entry in two. An empty or blank key
// could not be found again.
TEST_F(IniFileTest, WriteRefusesNamesTheFileCannotHold) {
  const std::string before = "[a]\r\nk=1\r\n";
  const struct {
    const char* section;
    const char* key;
  } cases[] = {{"a", ""},   {"a", "  "},   {"a", "x=y"},    {"a", ";x"},
               {"a", "[x"}, {"a", "x\ny"}, {"a\r\n[b", "k"}};
  for (const auto& c : cases) {
    IniFile ini = With(before);
    EXPECT_FALSE(ini.WriteString(c.section, c.key, "v")) << c.section << "/" << c.key;
    EXPECT_EQ(Contents(), before);
  }
}

// Neither a missing parent directory nor a directory in place of the file may be created, replaced
// or removed by a failed write.
TEST_F(IniFileTest, WriteFailsWithoutDamage) {
  IniFile inMissingDirectory(dir_.File("no/such/dir/x.ini"));
  EXPECT_FALSE(inMissingDirectory.WriteString("a", "k", "v"));

  std::filesystem::create_directory(dir_.File("folder.ini"));
  IniFile onDirectory(dir_.File("folder.ini"));
  EXPECT_FALSE(onDirectory.WriteString("a", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_.File("folder.ini")));
}

TEST_F(IniFileTest, WriteLeavesNoTemporaryFileAndKeepsPermissions) {
  IniFile ini = With("[a]\r\nk=1\r\n");
  ::chmod(dir_.File("settings.ini").c_str(), 0640);
  ASSERT_TRUE(ini.WriteString("a", "k", "2"));
  ASSERT_TRUE(ini.WriteString("b", "k", "3"));
  // Two writes, one entry: each write replaces the file and leaves nothing beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  struct stat info {};
  ASSERT_EQ(::stat(dir_.File("settings.ini").c_str(), &info), 0);
  // The mode must be carried over on purpose, since a file newly made in place of the old one
  // would get its bits from its creation mode and the umask.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The new file takes the place of the link, so the change stays in the folder of the link and does
// not reach the file it points to.
TEST_F(IniFileTest, AWriteReplacesASymbolicLinkAndLeavesItsTargetAlone) {
  const std::string target = dir_.Write("elsewhere/.bashrc", "[a]\r\nk=1\r\n");
  std::filesystem::create_symlink(target, dir_.File("link.ini"));
  IniFile ini(dir_.File("link.ini"));
  ASSERT_TRUE(ini.WriteString("a", "k", "2"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir_.File("link.ini")));
  EXPECT_EQ(TempDir::Read(dir_.File("link.ini")), "[a]\r\nk=2\r\n");
  EXPECT_EQ(TempDir::Read(target), "[a]\r\nk=1\r\n");
}

// While writes are held, a true result means only that the change was accepted, not that it is on
// disk. Reads through the same object already give the new value.
TEST_F(IniFileTest, HeldWritesReachTheDiskTogetherAtSave) {
  IniFile ini = With("[a]\r\nk=1\r\n");
  ini.HoldWrites();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(ini.WriteInteger("b", std::to_string(i), i));
  ASSERT_TRUE(ini.WriteString("a", "k", "2"));
  EXPECT_EQ(Contents(), "[a]\r\nk=1\r\n") << "nothing written before Save";
  EXPECT_EQ(ini.ReadString("a", "k", ""), "2") << "reads see what is held";
  ASSERT_TRUE(ini.Save());
  // A second object has none of the held changes, so it can only give what Save has written.
  const IniFile fresh(dir_.File("settings.ini"));
  EXPECT_EQ(fresh.ReadString("a", "k", ""), "2");
  EXPECT_EQ(fresh.ReadInteger("b", "9", -1), 9);
}

TEST_F(IniFileTest, AHeldFileTakesChangesMadeOnDiskMeanwhile) {
  IniFile ini = With("[a]\r\nk=1\r\n");
  EXPECT_EQ(ini.ReadString("a", "k", ""), "1");
  IniFile other(dir_.File("settings.ini"));
  ASSERT_TRUE(other.WriteString("a", "other", "x"));
  // The first object has read the file before, yet must notice that it changed on disk since.
  EXPECT_EQ(ini.ReadString("a", "other", ""), "x");
  // Writes held over another writer's change keep that change.
  ini.HoldWrites();
  ASSERT_TRUE(ini.WriteString("a", "k", "2"));
  ASSERT_TRUE(other.WriteString("b", "k", "3"));
  // Save must put the held keys into the file as it is now. Writing back the content known when
  // "k" was set would lose the "[b]" section added after that.
  ASSERT_TRUE(ini.Save());
  const IniFile fresh(dir_.File("settings.ini"));
  EXPECT_EQ(fresh.ReadString("a", "k", ""), "2");
  EXPECT_EQ(fresh.ReadString("a", "other", ""), "x");
  EXPECT_EQ(fresh.ReadString("b", "k", ""), "3");
}

TEST_F(IniFileTest, AFileLargerThanTheLimitReadsAsDefaultsAndIsNotWritten) {
  std::string large = "[a]\r\nk=1\r\n";
  // One byte above the limit. The fill is a comment line and the beginning is valid, so the
  // default below shows that the file is not read at all, not even in part.
  large.resize(kSettingsFileLimit + 1, ';');
  IniFile ini = With(large);
  EXPECT_TRUE(ini.TooLarge());
  EXPECT_EQ(ini.ReadString("a", "k", "def"), "def");
  errno = 0;
  EXPECT_FALSE(ini.WriteString("a", "k", "2"));
  EXPECT_EQ(errno, EFBIG);
  // Refusing the write matters: a file that reads as empty would otherwise be replaced by one
  // holding just the new key.
  EXPECT_EQ(Contents(), large);
  EXPECT_FALSE(With("[a]\r\nk=1\r\n").TooLarge());
}

TEST_F(IniFileTest, AFailedWriteIsReportedAndTheFileStaysAsItWas) {
  IniFile ini = With("[a]\r\nk=1\r\n");
  {
    // While this object lives, each replacement fails as on a full disk, first for a direct write
    // and then for a held one.
    const ScopedReplaceFaults fullDisk({.failSync = true});
    errno = 0;
    EXPECT_FALSE(ini.WriteString("a", "k", "2"));
    EXPECT_EQ(errno, ENOSPC);
    ini.HoldWrites();
    // Holding succeeds even now, because nothing touches the disk yet; only Save reports the
    // failure.
    ASSERT_TRUE(ini.WriteString("a", "k", "3"));
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(errno, ENOSPC);
  }
  EXPECT_EQ(Contents(), "[a]\r\nk=1\r\n");
  // Both failed values, 2 and 3, must be dropped from memory too, or the program would go on with
  // settings that are gone at the next start.
  EXPECT_EQ(ini.ReadString("a", "k", ""), "1") << "what was not written is not read either";
}

}  // namespace
}  // namespace karteo
