// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::TempDir;

// Checks how paths are joined, how file references written in cards are matched to files on disk,
// and which directories the program uses for its data and settings. The card tests share a fixture
// that writes a small tree into a temporary directory and look references up against its Karten
// directory. The tests of the program's places steer FindProgramPlaces through environment
// variables, so each sets them through ScopedEnvironment before the call and gets the old values
// back at the end of the scope.
TEST(JoinPathTest, PutsExactlyOneSlashBetween) {
  const struct {
    const char* directory;
    const char* name;
    const char* joined;
  } cases[] = {
      {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a//", "/b", "a/b"},         {"/", "b", "/b"},
      {"", "b", "b"},    {"a", "", "a/"},    {"/x/y/", "z/w", "/x/y/z/w"},
  };
  for (const auto& c : cases) {
    // Slashes collapse only at the joint: "a//" and "/b" give "a/b", while the slash inside "z/w"
    // stays. An empty directory adds no slash, so the name stays relative.
    EXPECT_EQ(JoinPath(c.directory, c.name), c.joined) << c.directory << " + " << c.name;
  }
}

// A card file directory with media beside it, named with mixed letter case as files copied
// from elsewhere are.
class CardReferenceTest : public ::testing::Test {
 protected:
  CardReferenceTest() {
    dir_.Write("Karten/deutsch.tbo", "");
    dir_.Write("Karten/Bilder/Haus.JPG", "picture");
    // This name and the next differ only in case, so the fixture needs a case-sensitive file
    // system; elsewhere the second write would replace the first.
    dir_.Write("Karten/Texte/Text.txt", "upper");
    dir_.Write("Karten/Texte/text.txt", "lower");
    dir_.Write("Karten/\xC3\x84pfel.bmp", "apples");         // "Äpfel.bmp" on disk in UTF-8
    dir_.Write("Karten/\xE6\x97\xA5\xE6\x9C\xAC.jpg", "x");  // a name Windows-1252 cannot spell
    dir_.Write("Medien/Ton.WAV", "sound");
    cards_ = dir_.File("Karten");
  }

  std::string In(const std::string& name) const { return dir_.File(name); }
  // The temporary directory written the way a card names an absolute path.
  std::string AsWindowsPath(const std::string& name, const std::string& drive) const {
    // In() supplies the leading slash: with drive "c:", a path /tmp/t/Medien becomes
    // c:\tmp\t\Medien.
    std::string path = drive + In(name);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  }

  TempDir dir_;
  std::string cards_;
};

TEST_F(CardReferenceTest, ResolvesReferencesAsCardsWriteThem) {
  const struct {
    std::string reference;
    // Spelled as on disk, with a ".." kept as it is; nullopt where the reference names no file.
    std::optional<std::string> resolved;
  } cases[] = {
      {"bilder\\haus.jpg", In("Karten/Bilder/Haus.JPG")},
      {"\\bilder\\haus.jpg", In("Karten/Bilder/Haus.JPG")},
      {"BILDER/HAUS.JPG", In("Karten/Bilder/Haus.JPG")},
      {"bilder\\\\haus.jpg", In("Karten/Bilder/Haus.JPG")},
      {"texte\\text.txt", In("Karten/Texte/text.txt")},  // exact match preferred
      {"texte\\Text.txt", In("Karten/Texte/Text.txt")},
      {"texte\\TEXT.TXT", In("Karten/Texte/Text.txt")},  // else the first by name
      {"\xE4pfel.bmp", In("Karten/\xC3\x84pfel.bmp")},   // Windows-1252 "äpfel.bmp"
      {"..\\medien\\ton.wav", In("Karten/../Medien/Ton.WAV")},
      {AsWindowsPath("Medien/ton.wav", "c:"), In("Medien/Ton.WAV")},
      {AsWindowsPath("Medien/ton.wav", "D:"), In("Medien/Ton.WAV")},
      {In("medien/ton.wav"), In("Medien/Ton.WAV")},
      {"??.jpg", std::nullopt},  // the lossy spelling of a name outside the code page
      {"bilder\\fehlt.jpg", std::nullopt},
      {"bilder", std::nullopt},  // a directory is no file
      {"", std::nullopt},
      {std::string("bilder\\haus.jpg\0.txt", 20), std::nullopt},
  };
  // The last case passes its length, 20, because a plain literal would end at the null, and the 15
  // characters before it name an existing picture.
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveCardReference(c.reference, cards_), c.resolved) << c.reference;
  }
}

TEST_F(CardReferenceTest, HostPathKeepsMissingComponentsAsWritten) {
  // Unlike ResolveCardReference, this gives a path even where no file exists: "bilder" is found
  // and respelled "Bilder", "Neu" is not and stays as written.
  EXPECT_EQ(HostPathOf("bilder\\Neu\\x.jpg", cards_), In("Karten/Bilder/Neu/x.jpg"));
  EXPECT_EQ(HostPathOf("BILDER\\haus.jpg", cards_ + "/"), In("Karten/Bilder/Haus.JPG"));
  // The drive letter is dropped and the rest counts from the root, not from the card directory.
  EXPECT_EQ(HostPathOf("x:\\nirgends\\bild.bmp", cards_), "/nirgends/bild.bmp");
  // A missing component is still converted from Windows-1252 to UTF-8, FC to C3 BC. The literals
  // are split because "b" and "e" would otherwise be read as further hex digits of the escape.
  EXPECT_EQ(HostPathOf("neu\\\xFC"
                       "ber.txt",
                       cards_),
            In("Karten/neu/\xC3\xBC"
               "ber.txt"));
  // The null makes the whole path empty; it is not cut down to "a".
  EXPECT_EQ(HostPathOf(std::string("a\0b", 3), cards_), "");
}

TEST_F(CardReferenceTest, RelativeToTheCurrentDirectoryWithoutCardFileDirectory) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(cards_);
  // The result stays relative, without a leading "./".
  EXPECT_EQ(ResolveCardReference("bilder\\haus.jpg", ""), "Bilder/Haus.JPG");
  // The current directory belongs to the whole process and must be put back for later tests.
  // EXPECT_EQ above lets a failing test still reach this line.
  std::filesystem::current_path(previous);
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironment {
 public:
  // A nullopt value removes the variable, whereas an empty string sets it to empty; the tests
  // below need both states.
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before the change, since setenv may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
  const char* name_;
  // Stays nullopt if the variable was not set before, so that the destructor removes it again.
  std::optional<std::string> previous_;
};

TEST(ProgramPlacesTest, HomeVariableHoldsBothAndIsCreated) {
  TempDir dir;
  ScopedEnvironment home("KARTEO_HOME", dir.File("karteo-home"));
  ScopedEnvironment config("XDG_CONFIG_HOME", dir.File("config"));
  const ProgramPlaces places = FindProgramPlaces();
  EXPECT_EQ(places.dataDirectory, dir.File("karteo-home") + "/");
  EXPECT_EQ(places.settingsDirectory, dir.File("karteo-home") + "/");
  EXPECT_EQ(places.problem, "");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("karteo-home")));
  // XDG_CONFIG_HOME was set too, so the absence of its directory shows that KARTEO_HOME takes
  // precedence.
  EXPECT_FALSE(std::filesystem::exists(dir.File("config")));
}

TEST(ProgramPlacesTest, FollowsTheXdgVariablesAndTheirDefaults) {
  struct Case {
    const char* label;
    std::optional<std::string> dataHome;
    std::optional<std::string> configHome;
    std::string data;      // below the temporary directory
    std::string settings;  // below the temporary directory
  };
  const std::vector<Case> cases = {
      {"both set", "xdg-data", "xdg-config", "xdg-data/karteo/", "xdg-config/karteo/"},
      {"neither set", std::nullopt, std::nullopt, "user/.local/share/karteo/",
       "user/.config/karteo/"},
      {"empty values count as unset", "", "", "user/.local/share/karteo/", "user/.config/karteo/"},
      {"relative values count as unset", "rel/data", "rel/config", "user/.local/share/karteo/",
       "user/.config/karteo/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case gets a new directory, so that directories made for an earlier case cannot satisfy
    // the checks below.
    TempDir dir;
    // Puts a value such as "xdg-data" below the temporary directory; unset, empty and "rel" values
    // pass unchanged, as they are what the defaults are tested with.
    auto absolute = [&](const std::optional<std::string>& value) -> std::optional<std::string> {
      if (!value || value->empty() || value->starts_with("rel")) return value;
      return dir.File(*value);
    };
    // Must be unset, since it would override the variables tested here.
    ScopedEnvironment karteoHome("KARTEO_HOME", std::nullopt);
    ScopedEnvironment userHome("HOME", dir.File("user"));
    ScopedEnvironment data("XDG_DATA_HOME", absolute(c.dataHome));
    ScopedEnvironment config("XDG_CONFIG_HOME", absolute(c.configHome));
    const ProgramPlaces places = FindProgramPlaces();
    EXPECT_EQ(places.dataDirectory, dir.File(c.data));
    EXPECT_EQ(places.settingsDirectory, dir.File(c.settings));
    EXPECT_EQ(places.problem, "");
    EXPECT_TRUE(std::filesystem::is_directory(places.dataDirectory));
    EXPECT_TRUE(std::filesystem::is_directory(places.settingsDirectory));
  }
}

TEST(ProgramPlacesTest, AHomeWhereNothingCanBeMadeIsSaidForEachDirectory) {
  // Not even root can make a directory in /proc.
  const std::string home = "/proc/self/no-home";
  ScopedEnvironment karteoHome("KARTEO_HOME", std::nullopt);
  ScopedEnvironment userHome("HOME", home);
  ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
  ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
  // Both failures are reported, data before settings, with a line break between them but none at
  // the end.
  EXPECT_EQ(FindProgramPlaces().problem, home +
                                             "/.local/share/karteo/ kann nicht angelegt werden.\n" +
                                             home + "/.config/karteo/ kann nicht angelegt werden.");
}

TEST(ProgramPlacesTest, AFileInPlaceOfTheHomeVariableIsSaid) {
  TempDir dir;
  dir.Write("plain-file", "");
  ScopedEnvironment karteoHome("KARTEO_HOME", dir.File("plain-file"));
  // The one directory would serve for both data and settings, yet its failure is reported once.
  EXPECT_EQ(FindProgramPlaces().problem, dir.File("plain-file") + "/ kann nicht angelegt werden.");
}

}  // namespace
}  // namespace karteo
