// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keyboard hints (mnemonics in every menu, F1 on the help) and its file
// box, which shortens a long path in the middle.
#include <QMenuBar>
#include <filesystem>

#include "shell_fixture.h"
#include "support/card_file_builder.h"
#include "support/menu_mnemonics.h"

namespace karteo::testing {
namespace {

// The windows are created but not shown: the test reads the menu bar's items, which exist without
// the window being on screen.
TEST_F(ShellTest, EveryMenuItemHasAMnemonicOfItsOwnAndShowsItsCaption) {
  CreateWindows();
  ExpectMnemonicsUniqueInEveryMenu(*main->menuBar());
  // Each pair holds an item's object name and the caption expected for it. A new caption in the
  // program needs the same change here; note that the one for MVerkleinern is listed with a
  // trailing space.
  ExpectVisibleCaptions(*main->menuBar(), {{"MDatabase", "Karteikasten"},
                                           {"MFileNew", "Neuanlage"},
                                           {"MFileOpen", "Kartei öffnen"},
                                           {"MHistory", "Bisher gewählte Karteien ..."},
                                           {"MFileSave", "Kartei speichern"},
                                           {"MFileSaveAs", "Speichern unter ..."},
                                           {"MRestore", "Restore"},
                                           {"MMakeIndex", "IndexAufbau"},
                                           {"MDelStat", "Statistik bereinigen / löschen ..."},
                                           {"MTransfer", "Transfer aus Version 1.0"},
                                           {"MNummerieren", "Karten neu nummerieren"},
                                           {"MProgEnde", "Ende"},
                                           {"MKarten", "Karten"},
                                           {"MTabelle", "Übersicht"},
                                           {"MEditor", "Editor"},
                                           {"MLernauswahl", "Lernen"},
                                           {"MResults", "Auswertung"},
                                           {"MEntwicklung", "Lernentwicklung"},
                                           {"MDaten", "Statistik einzelne Karte"},
                                           {"MBehaltenszeiten", "Behaltenszeiten"},
                                           {"MOptions", "Einstellungen"},
                                           {"MLernvorgang", "LernEinstellung"},
                                           {"MLernkartei", "Lernkartei"},
                                           {"MGrundeinstellungen", "Grundeinstellungen"},
                                           {"MExpImp", "Export/Import"},
                                           {"MExportieren", "Exportieren"},
                                           {"MImportieren", "Importieren"},
                                           {"MAnsicht", "Ansicht"},
                                           {"MVerkleinern", "Verkleinern "},
                                           {"Information", "Info!"},
                                           {"MHilfe", "Inhaltsverzeichnis"},
                                           {"MAbout", "About"}});
}

// Compares the shortcuts set on the actions themselves and presses no key, so it does not cover
// what the commands do.
TEST_F(ShellTest, TheHelpContentsShowF1AsTheirKey) {
  CreateWindows();
  EXPECT_EQ(main->MHilfe->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(main->MFileSave->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST_F(ShellTest, ALongPathIsShortenedInTheMiddleAndWholeInTheHint) {
  // 180 characters make the path too long for the file box, yet stay below the 255 bytes that
  // common file systems allow for one directory name.
  const std::string directory(180, 'v');
  std::filesystem::create_directories(home.path() / directory);
  const std::string path = CardFileBuilder().AddCards(12).Write(home.File(directory), "kartei");
  // Drops the last four characters, the dot and the three letters of the extension, because the
  // box shows the card file without it: the path then ends in /kartei.
  const QString shown = QString::fromStdString(path.substr(0, path.size() - 4));
  CreateWindows();
  // The window must be shown and laid out, since the shortening depends on the width the box
  // really has.
  ShowMain();

  main->OpenCardFileDirectly(path);

  ASSERT_TRUE(program.state.cardFile.open);
  // The hint and FullText keep the whole path, while text() returns only what fits. Code that
  // needs the path must not take it from text().
  EXPECT_EQ(main->EdBoxFile->toolTip(), shown);
  EXPECT_EQ(main->EdBoxFile->FullText(), shown);
  const QString text = main->EdBoxFile->text();
  EXPECT_LT(text.size(), shown.size());
  // U+2026 is the ellipsis character that replaces the middle. This check also backs the next one:
  // without an ellipsis indexOf gives -1, and left(-1) returns the whole text.
  EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
  // What stands before the ellipsis must be an unaltered beginning of the path; the check after it
  // asks the same of the end, where the file name has to stay readable.
  EXPECT_TRUE(shown.startsWith(text.left(text.indexOf(QChar(0x2026)))));
  EXPECT_TRUE(text.endsWith("/kartei")) << text.toStdString();
  // Measured in pixels with the box's own font, since the number of characters says little about
  // the width in a proportional font.
  EXPECT_LE(main->EdBoxFile->fontMetrics().horizontalAdvance(text), main->EdBoxFile->width());

  // Wider, it shows more of the path.
  main->resize(main->width() + 400, main->height());
  // Lets the pending resize and layout events run, so that the box has its new width before its
  // text is read again. The local text still holds the shorter version for comparison.
  QApplication::processEvents();
  EXPECT_GT(main->EdBoxFile->text().size(), text.size());
}

}  // namespace
}  // namespace karteo::testing
