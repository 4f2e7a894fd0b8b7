// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "program/ports.h"

namespace karteo::testing {

// Stands in for a window that others open and close: counts the shows and keeps the window's
// visibility as a real one would.
template <typename Port>
class RecordingWindow : public Port {
 public:
  void Show() override {
    ++shows;
    visible = true;
  }
  bool Visible() const override { return visible; }
  void Close() override {
    visible = false;
    ++closes;
  }

  int shows = 0;
  int closes = 0;
  bool visible = false;
};

// Stands in for the learning window; counts the times it was told to make its card current.
class RecordingLearningWindow final : public RecordingWindow<LearningPort> {
 public:
  void MakeCardCurrent() override { ++cardMadeCurrent; }
  int cardMadeCurrent = 0;
};

// Stands in for the card editor; holds an unsaved card while a test says so.
class RecordingEditor final : public RecordingWindow<EditorPort> {
 public:
  bool HasUnsavedCard() const override { return unsavedCard; }
  bool unsavedCard = false;
};

// Stands in for what the overview table and the search move in the editor: the records shown
// and the stores asked for.
class RecordingEditorCursor final : public EditorCursorPort {
 public:
  void StoreUnsavedCard() override { ++stores; }
  void ShowRecord(int record) override { records.push_back(record); }
  int stores = 0;
  std::vector<int> records;
};

// Stands in for the overview table: the records it was asked to show in its first line, and
// the record of its selected line as a test sets it.
class RecordingOverviewTable final : public RecordingWindow<OverviewTablePort> {
 public:
  void ShowRecordAtTop(int record) override { records.push_back(record); }
  int SelectedRecord() const override { return selectedRecord; }
  std::vector<int> records;
  int selectedRecord = 2;
};

// Stands in for the search window: counts the F3 presses passed on to it and how often it was
// told to forget the card it found last.
class RecordingCardSearch final : public RecordingWindow<CardSearchPort> {
 public:
  void SearchOnward() override { ++onward; }
  void ForgetLastFound() override { ++forgotten; }
  int onward = 0;
  int forgotten = 0;
};

// Stands in for the main window: keeps the last state of each command and of the start
// frame's buttons.
class RecordingMainWindow final : public MainWindowPort {
 public:
  void MarkChanged() override { ++changes; }
  void SetCommandEnabled(std::string_view name, bool enabled) override {
    commands[std::string(name)] = enabled;
  }
  void SetStartButtonsVisible(bool visible) override { startButtonsVisible = visible; }
  void LayOutStartFrame() override { ++startFrameLayouts; }
  void SaveOpenCardFile() override { ++saves; }

  int changes = 0;
  int saves = 0;
  int startFrameLayouts = 0;
  std::map<std::string, bool> commands;
  bool startButtonsVisible = true;
};

// Stands in for the help window: the topics asked for, in order.
class RecordingHelp final : public HelpPort {
 public:
  void ShowTopic(int topic) override { topics.push_back(topic); }
  std::vector<int> topics;
};

// Stands in for the media player window.
class RecordingMediaPlayer final : public MediaPlayerPort {
 public:
  void Show() { visible = true; }
  void Close() override { visible = false; }
  void CloseBoth() override { ++bothClosed; }
  bool visible = false;
  int bothClosed = 0;
};

}  // namespace karteo::testing
