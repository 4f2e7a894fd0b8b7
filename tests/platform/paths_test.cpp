/*
 * Covers the way from a path written on a card to a file on this host, and the choice of the
 * directory the program keeps its data in. Card paths use backslashes, drive letters, Windows-1252
 * bytes and any letter case, while the disk has UTF-8 names where case matters.
 * ResolveCardReference yields only files that exist; HostPathOf also gives a path for something
 * yet to be created. The program directory tests control KARTEO_HOME and HOME, which belong to the
 * whole process and are put back afterwards.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::TempDir;

TEST(JoinPathTest, PutsExactlyOneSlashBetween) {
  // Slashes at the joint collapse to one, so "a//" and "/b" give "a/b". An empty directory adds no
  // slash, or the relative name would become absolute; an empty name leaves the slash at the end.
  const struct {
    const char* directory;
    const char* name;
    const char* joined;
  } cases[] = {
      {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a//", "/b", "a/b"},         {"/", "b", "/b"},
      {"", "b", "b"},    {"a", "", "a/"},    {"/x/y/", "z/w", "/x/y/z/w"},
  };
  for (const auto& c : cases) {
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
    // This name and the next differ only in letter case, so the fixture needs a file system that
    // tells them apart.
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
    // With drive "c:" a path such as /tmp/x/ton.wav becomes c:\tmp\x\ton.wav.
    std::string path = drive + In(name);
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
  }

  TempDir dir_;
  std::string cards_;
};

TEST_F(CardReferenceTest, ResolvesReferencesAsCardsWriteThem) {
  // "texte\TEXT.TXT" matches two files and takes Text.txt, because "T" sorts before "t" by byte
  // value. The last row holds 15 characters, a NUL and ".txt", 20 bytes in all; cut at the NUL it
  // would name an existing picture, so it must be refused whole.
  const struct {
    std::string reference;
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
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveCardReference(c.reference, cards_), c.resolved) << c.reference;
  }
}

TEST_F(CardReferenceTest, HostPathKeepsMissingComponentsAsWritten) {
  // Bilder exists and takes its spelling from the disk; from the missing Neu onwards the text
  // stays as written.
  EXPECT_EQ(HostPathOf("bilder\\Neu\\x.jpg", cards_), In("Karten/Bilder/Neu/x.jpg"));
  EXPECT_EQ(HostPathOf("BILDER\\haus.jpg", cards_ + "/"), In("Karten/Bilder/Haus.JPG"));
  EXPECT_EQ(HostPathOf("x:\\nirgends\\bild.bmp", cards_), "/nirgends/bild.bmp");
  // The literal is split because "b" and "e" are hex digits and would otherwise be read as part of
  // the \xFC escape.
  EXPECT_EQ(HostPathOf("neu\\\xFC"
                       "ber.txt",
                       cards_),
            In("Karten/neu/\xC3\xBC"
               "ber.txt"));
  EXPECT_EQ(HostPathOf(std::string("a\0b", 3), cards_), "");
}

TEST_F(CardReferenceTest, RelativeToTheCurrentDirectoryWithoutCardFileDirectory) {
  const std::filesystem::path previous = std::filesystem::current_path();
  // The current directory belongs to the whole process, so it is set back below. The check between
  // is an EXPECT, which does not leave the test before that happens.
  std::filesystem::current_path(cards_);
  EXPECT_EQ(ResolveCardReference("bilder\\haus.jpg", ""), "Bilder/Haus.JPG");
  std::filesystem::current_path(previous);
}

// Sets an environment variable for the lifetime of the object.
class ScopedEnvironment {
 public:
  // An absent value removes the variable. The old value is copied into a string first, since
  // setenv may invalidate the pointer from getenv.
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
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
  // Only the pointer is kept and the destructor still uses it, so the name must outlive the
  // object, as a literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(ProgramDirectoryTest, HomeVariableWinsAndIsCreated) {
  TempDir dir;
  ScopedEnvironment home("KARTEO_HOME", dir.File("karteo-home"));
  EXPECT_EQ(ProgramDirectory(dir.File("bin/karteo")), dir.File("karteo-home") + "/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("karteo-home")));
}

TEST(ProgramDirectoryTest, WritableExecutableDirectoryWithoutHomeVariable) {
  TempDir dir;
  dir.Write("bin/karteo", "");
  ScopedEnvironment home("KARTEO_HOME", std::nullopt);
  EXPECT_EQ(ProgramDirectory(dir.File("bin/karteo")), dir.File("bin") + "/");
}

TEST(ProgramDirectoryTest, AnInstalledExecutableDirectoryIsNotUsedEvenWhenWritable) {
  TempDir dir;
  dir.Write("usr/bin/karteo", "");
  // The data directory ../share/karteo beside bin marks the program as installed. In the second
  // call below the marker is sought under ../lib/karteo, where nothing exists, and the same bin
  // directory is accepted.
  dir.Write("usr/share/karteo/neuanl.rtf", "");
  ScopedEnvironment karteoHome("KARTEO_HOME", std::nullopt);
  ScopedEnvironment userHome("HOME", dir.File("user"));
  EXPECT_EQ(ProgramDirectory(dir.File("usr/bin/karteo")),
            dir.File("user") + "/.local/share/karteo/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("user/.local/share/karteo")));
  EXPECT_EQ(ProgramDirectory(dir.File("usr/bin/karteo"), "../lib/karteo"),
            dir.File("usr/bin") + "/");
}

TEST(ProgramDirectoryTest, FallsBackToUserDataDirectory) {
  TempDir dir;
  ScopedEnvironment karteoHome("KARTEO_HOME", std::nullopt);
  ScopedEnvironment userHome("HOME", dir.File("user"));
  // The directory gone is never created, so the program cannot write beside its executable and the
  // user's data directory is made instead.
  EXPECT_EQ(ProgramDirectory(dir.File("gone/karteo")), dir.File("user") + "/.local/share/karteo/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("user/.local/share/karteo")));
}

}  // namespace
}  // namespace karteo
