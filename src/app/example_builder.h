// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace karteo {

// One card of an example card file: front and back side in card markup, UTF-8.
struct ExampleCard {
  std::string question;
  std::string answer;
};

// One key of an example's card file settings.
struct ExampleSetting {
  std::string section;
  std::string key;
  std::string value;
};

// An example card file: where it lies below the examples directory, its cards (numbered 1..n
// in this order), its settings and its media sub-directories.
struct ExampleContent {
  std::string directory;
  std::string name;
  std::vector<ExampleCard> cards;
  std::vector<ExampleSetting> settings;
  std::vector<std::string> mediaDirectories;
};

// The three example card files the start frame opens.
std::vector<ExampleContent> ExampleContents();

// Writes the example as a card file below examplesDirectory/<directory>/: the card table (texts
// in Windows-1252), both index tables built by the program's own index builds, the card file
// settings and empty media directories where missing. False when a table cannot be written.
bool WriteExampleCardFile(const ExampleContent& example, const std::string& examplesDirectory,
                          Dialogs& dialogs);

}  // namespace karteo
