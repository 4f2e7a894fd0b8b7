// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/chosen_markup_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace karteo {
namespace {

using Command = MarkupFileCommand;

// Checks the way from a file chosen in a dialog to the markup on a card side. AcceptedExtension
// filters by command, NameForChosenFile turns the path into the name for the markup or into a
// refusal, and WriteChosenFile puts that name into the command's markup. An empty name with a
// refusal is a message for the user; an empty name without one means that the choice is ignored.
// The fixture's picture check records its calls, so the tests also see when none is made.
struct ExtensionCase {
  Command command;
  const char* path;
  bool accepted;
};

class AcceptedExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

// For attachments an extension passes in all small or all capital letters, so ".Jpg" fails. In
// "/k.jpg/rom" the dot belongs to the directory and does not count. The picture and media commands
// let through even "rom.Png" and a name without an extension.
TEST_P(AcceptedExtensionTest, TakesExactlyTheListedLetterForms) {
  EXPECT_EQ(AcceptedExtension(GetParam().command, GetParam().path), GetParam().accepted)
      << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedExtensionTest,
    ::testing::Values(ExtensionCase{Command::kPictureAttachment, "/k/rom.jpg", true},
                      ExtensionCase{Command::kPictureAttachment, "/k/rom.JPEG", true},
                      ExtensionCase{Command::kPictureAttachment, "/k/rom.BMP", true},
                      ExtensionCase{Command::kPictureAttachment, "/k/rom.Jpg", false},
                      ExtensionCase{Command::kPictureAttachment, "/k/rom.png", false},
                      ExtensionCase{Command::kPictureAttachment, "/k.jpg/rom", false},
                      ExtensionCase{Command::kTextAttachment, "/k/notiz.TXT", true},
                      ExtensionCase{Command::kTextAttachment, "/k/notiz.rtf", true},
                      ExtensionCase{Command::kTextAttachment, "/k/notiz.Rtf", false},
                      ExtensionCase{Command::kVideoAttachment, "/k/film.mpeg", true},
                      ExtensionCase{Command::kVideoAttachment, "/k/film.AVI", true},
                      ExtensionCase{Command::kVideoAttachment, "/k/film.Avi", false},
                      ExtensionCase{Command::kPicture, "/k/rom.Png", true},
                      ExtensionCase{Command::kMedia, "/k/ton", true}));

// Since two commands share the attachment dialog, the dialog alone does not tell which extensions
// apply; the command has to be passed along.
TEST(MarkupFileDialogs, TextAndVideoAttachmentsShareOneDialog) {
  EXPECT_EQ(DialogOf(Command::kTextAttachment), MarkupFileDialog::kAttachment);
  EXPECT_EQ(DialogOf(Command::kVideoAttachment), MarkupFileDialog::kAttachment);
  EXPECT_EQ(DialogOf(Command::kPictureAttachment), MarkupFileDialog::kPictureAttachment);
  EXPECT_EQ(DialogOf(Command::kPicture), MarkupFileDialog::kPicture);
  EXPECT_EQ(DialogOf(Command::kMedia), MarkupFileDialog::kMedia);
}

class ChosenFileTest : public ::testing::Test {
 protected:
  ChosenFileTest() { locations.cardFileDirectory = cards.path().string() + "/"; }

  // The picture check fails for paths that contain "kaputt" and passes for others, so the files
  // need no real image data.
  ChosenFileName Choose(Command command, const std::string& path) {
    return NameForChosenFile(command, path, locations, [this](const std::string& file) {
      checkedPictures.push_back(file);
      return file.find("kaputt") == std::string::npos;
    });
  }

  // Two separate roots: a file below cards can be named relative to the card file, one below
  // elsewhere cannot.
  testing::TempDir cards;
  testing::TempDir elsewhere;
  MediaLocations locations;
  // Full paths in the order in which the picture check received them.
  std::vector<std::string> checkedPictures;
};

TEST_F(ChosenFileTest, APictureBelowTheCardFileIsNamedRelativeAndOneElsewhereByItsFullPath) {
  std::filesystem::create_directory(cards.path() / "Picture");
  const std::string inside = cards.Write("Picture/rom.jpg", "JPEG");
  const std::string outside = elsewhere.Write("athen.jpg", "JPEG");
  // The relative name is written with a backslash, whatever separator the path had; the full path
  // of the other file is kept as it is.
  EXPECT_EQ(Choose(Command::kPicture, inside).name, "Picture\\rom.jpg");
  EXPECT_EQ(Choose(Command::kPicture, outside).name, outside);
  // The check gets the full path even where the markup gets the short name.
  EXPECT_EQ(checkedPictures, (std::vector<std::string>{inside, outside}));
}

TEST_F(ChosenFileTest, AMixedCaseAttachmentIsIgnoredWithoutAMessage) {
  const ChosenFileName chosen = Choose(Command::kPictureAttachment, cards.Write("rom.Jpg", "J"));
  EXPECT_TRUE(chosen.name.empty());
  EXPECT_TRUE(chosen.refusal.empty());
  // The extension is tested before the picture check, so a file that is ignored is not opened for
  // it.
  EXPECT_TRUE(checkedPictures.empty());
}

TEST_F(ChosenFileTest, RefusesMissingFilesFilesThatAreNoPictureAndNamesTheMarkupCannotHold) {
  // A directory with an accepted extension gets past the extension filter, so only the test for an
  // actual file can refuse it.
  std::filesystem::create_directory(cards.path() / "ordner.txt");
  // The names at the end would break the markup: a double quote ends the attribute, angle brackets
  // look like a tag, and a blank ends the name in an attachment. The name with three UTF-8
  // characters fails because of the snowman, which has no Windows-1252 byte, while the euro and
  // trade mark signs have one.
  const struct {
    Command command;
    std::string path;
    const char* refusalStart;
  } cases[] = {
      {Command::kMedia, cards.File("fehlt.wav"), "\nDie gewählte Datei ist nicht vorhanden"},
      {Command::kTextAttachment, cards.File("ordner.txt"), "\nDie gewählte Datei ist nicht"},
      {Command::kPicture, cards.Write("kaputt.jpg", "x"), "\nDie gewählte Datei ist keine"},
      {Command::kPictureAttachment, cards.Write("kaputt.bmp", "x"), "\nDie gewählte Datei ist"},
      {Command::kMedia, cards.Write("a\"b.wav", "x"), "\nDieser Dateiname kann nicht"},
      {Command::kPicture, cards.Write("a<b.jpg", "x"), "\nDieser Dateiname kann nicht"},
      {Command::kMedia, cards.Write("a>b.wav", "x"), "\nDieser Dateiname kann nicht"},
      {Command::kMedia, cards.Write("\xE2\x82\xACuro\xE2\x84\xA2\xE2\x98\x83.wav", "x"),
       "\nDieser Dateiname kann nicht"},
      {Command::kTextAttachment, cards.Write("mit blank.txt", "x"), "\nDieser Dateiname"},
      {Command::kMedia, cards.Write("zeile\nzwei.wav", "x"), "\nDieser Dateiname kann nicht"},
  };
  for (const auto& c : cases) {
    const ChosenFileName chosen = Choose(c.command, c.path);
    EXPECT_TRUE(chosen.name.empty()) << c.path;
    EXPECT_TRUE(chosen.refusal.starts_with(c.refusalStart)) << c.path << ": " << chosen.refusal;
  }
}

TEST_F(ChosenFileTest, AReferenceKeepsABlankAndWritesGermanLettersInWindows1252) {
  // The blank is allowed here because a media reference puts the name in quotes; the same blank is
  // refused for a text attachment.
  EXPECT_EQ(Choose(Command::kMedia, cards.Write("mit blank.wav", "x")).name, "mit blank.wav");
  // "€" and "ä" have Windows-1252 bytes.
  EXPECT_EQ(Choose(Command::kMedia, cards.Write("\xE2\x82\xAC-b\xC3\xA4r.wav", "x")).name,
            "\x80-b\xE4r.wav");
}

TEST(ChosenFileMarkup, EachCommandWritesItsOwnMarkup) {
  const SideEdit empty;
  EXPECT_EQ(WriteChosenFile(empty, Command::kPicture, "a.bmp").text,
            "<img src=\"a.bmp\" border=\"0\">");
  EXPECT_EQ(WriteChosenFile(empty, Command::kMedia, "a.mid").text,
            "<embed src=\"a.mid\" width=\"353\" height=\"289\">");
  // Attachments are compared only up to the blank after the name. Picture and video put a "+"
  // between name and blank, text does not.
  EXPECT_TRUE(
      WriteChosenFile(empty, Command::kTextAttachment, "a.txt").text.starts_with("<#TEXT:a.txt "));
  EXPECT_TRUE(WriteChosenFile(empty, Command::kPictureAttachment, "a.bmp")
                  .text.starts_with("<#SHOW:a.bmp+ "));
  EXPECT_TRUE(WriteChosenFile(empty, Command::kVideoAttachment, "a.avi")
                  .text.starts_with("<#PLAY:a.avi+ "));
}

}  // namespace
}  // namespace karteo
