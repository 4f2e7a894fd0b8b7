// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace karteo {

// The typed doors through which windows meet. Each window kind implements its port; a null
// port means the window is not built, and whoever would use it leaves it alone.

// A window that others open and close (closing only hides it).
class WindowPort {
 public:
  virtual void Show() = 0;
  virtual bool Visible() const = 0;
  virtual void Close() = 0;

 protected:
  ~WindowPort() = default;
};

// The learning window ("Lernen").
class LearningPort : public WindowPort {
 public:
  // Makes the card on display the card table's current record again (another window moved it).
  virtual void MakeCardCurrent() = 0;

 protected:
  ~LearningPort() = default;
};

// The card editor.
class EditorPort : public WindowPort {
 public:
  // True while the editor holds a card not yet saved.
  virtual bool HasUnsavedCard() const = 0;

 protected:
  ~EditorPort() = default;
};

// What the overview table and the search move in the card editor.
class EditorCursorPort {
 public:
  // Stores the card shown when it holds unsaved changes.
  virtual void StoreUnsavedCard() = 0;
  // Shows the card of this card table record on the editor's first page.
  virtual void ShowRecord(int record) = 0;

 protected:
  ~EditorCursorPort() = default;
};

// The overview table ("Karteikarten Übersicht").
class OverviewTablePort : public WindowPort {
 public:
  // Scrolls so that the card of this record stands in the first line, and selects that line.
  virtual void ShowRecordAtTop(int record) = 0;
  // The card table record of the selected line: where the editor opened beside it starts.
  virtual int SelectedRecord() const = 0;

 protected:
  ~OverviewTablePort() = default;
};

// The card search window ("Suchen").
class CardSearchPort : public WindowPort {
 public:
  // F3: searches on from the last card found, or from the first card when there is none.
  virtual void SearchOnward() = 0;
  // The overview table was activated: the search forgets the card it found last, so that
  // " Weiter F3" begins at the first card.
  virtual void ForgetLastFound() = 0;

 protected:
  ~CardSearchPort() = default;
};

// The picture card generator ("Bildkarteikarten automatisch").
class PictureCardsPort {
 public:
  // Shows the window; the cards it makes follow the card with this ID text as their template.
  virtual void ShowWithTemplate(std::string_view templateId) = 0;

 protected:
  ~PictureCardsPort() = default;
};

// The main window.
class MainWindowPort {
 public:
  // Moves the main window to the changed state: enables `TbSave` and `MFileSave`.
  virtual void MarkChanged() = 0;
  // Enables or disables a command (menu item or toolbar button) by its objectName.
  virtual void SetCommandEnabled(std::string_view name, bool enabled) = 0;
  // Shows or hides the four buttons of the start frame (hidden while learning).
  virtual void SetStartButtonsVisible(bool visible) = 0;
  // Lays the start frame out again, with the background picture read afresh when the
  // background reload flag is set.
  virtual void LayOutStartFrame() = 0;
  // Saves the open card file as the main window's save command does.
  virtual void SaveOpenCardFile() = 0;

 protected:
  ~MainWindowPort() = default;
};

// The help window.
class HelpPort {
 public:
  // Shows a help topic by its number, 0 for the contents.
  virtual void ShowTopic(int topic) = 0;

 protected:
  ~HelpPort() = default;
};

// The media player window.
class MediaPlayerPort {
 public:
  // Hides the window.
  virtual void Close() = 0;
  // Closes the files of both players (at the program's end).
  virtual void CloseBoth() = 0;

 protected:
  ~MediaPlayerPort() = default;
};

// One port per window kind, named after the window's role; null until the window is built.
// The main window's menu opens the windows of the roles below, and keeps the commands of a
// role without a window disabled.
struct Ports {
  MainWindowPort* mainWindow = nullptr;
  LearningPort* learning = nullptr;
  EditorPort* editor = nullptr;
  HelpPort* help = nullptr;
  MediaPlayerPort* mediaPlayer = nullptr;
  EditorCursorPort* editorCursor = nullptr;
  OverviewTablePort* overviewTable = nullptr;  // "&Übersicht"
  CardSearchPort* cardSearch = nullptr;        // "Suchen"
  WindowPort* progressChart = nullptr;         // "Lernentwicklung"
  WindowPort* cardStatistics = nullptr;        // "&Statistik einzelne Karte"
  WindowPort* retentionSums = nullptr;         // "Behaltenszeiten"
  WindowPort* statisticsDeletion = nullptr;    // "&Statistik bereinigen / löschen ..."
  WindowPort* learningSettings = nullptr;      // "LernEinstellung"
  WindowPort* virtualWeighting = nullptr;      // "Lern&kartei"
  WindowPort* generalOptions = nullptr;        // "&Grundeinstellungen"
  WindowPort* exportCards = nullptr;           // "&Exportieren"
  WindowPort* importCards = nullptr;           // "&Importieren"
  WindowPort* transfer = nullptr;              // "Transfer aus Version 1.0"
  WindowPort* renumbering = nullptr;           // "Karten neu nummerieren"
  // The editor's "Auswahlübersichten nach Themen u. Reihenfolge".
  WindowPort* overviewMaps = nullptr;
  // The editor's "Karteikarten automatisch anhand Bildarchiv erstellen".
  PictureCardsPort* pictureCards = nullptr;
  // The character table "Zeichen", opened by the editor and by the comparison input.
  WindowPort* characterTable = nullptr;
};

// Shows the window when it is built.
void ShowWindow(WindowPort* port);
// Closes the window when it is built and on screen.
void CloseIfVisible(WindowPort* port);
// Whether the window is built and on screen.
bool IsVisible(const WindowPort* port);

}  // namespace karteo
