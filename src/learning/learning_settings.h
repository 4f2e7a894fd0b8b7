// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "learning/card_selection.h"
#include "platform/ini_file.h"

namespace karteo {

// The pages of the learning settings dialog.
enum class SettingsPage { kAssistant = 0, kBoxes = 1, kChecking = 2, kTyping = 3 };

// The fields of the dialog that hold numbers, in the order they are checked on saving.
enum class SettingsField {
  kMinimumWidth,    // EdMinBreite
  kMaximumWidth,    // EdMaxBreite
  kNarrowingCount,  // EdAnzKartWechsel
  kCheckEvery,      // EdCheck_n
  kTimeFactor,      // EdCheckZeitFaktor
  kMaximumDays,     // EdCheckImmer
  kCheckRunLength,  // EdCheck_w
  kTypingError,     // MaskEditProz
  kTypingSpeed,     // MaskEditAnschl
};

// The texts of the dialog's fields.
struct LearningSettingsFields {
  std::string minimumWidth;
  std::string maximumWidth;
  std::string narrowingCount;
  std::string checkEvery;
  std::string checkRunLength;
  std::string timeFactor;
  std::string maximumDays;
  std::string checkPosition;  // shown only; written back as it was loaded
  std::string typingError;
  std::string typingSpeed;
};

// The values of the running learning engine that the dialog sets.
struct LearningEngineValues {
  SelectionSettings* selection = nullptr;
  SelectionState* state = nullptr;
  double typingErrorPercent = 1.5;
  long typingSpeed = 150;
};

// The weight-0 count that narrows the box: the check, the field's hint and the message agree.
inline constexpr long kFewestNarrowingCount = 2;
inline constexpr long kMostNarrowingCount = 50;

// Opening: every field from its key with the dialog's defaults; the engine's values from the
// same keys (the time factor is only shown).
LearningSettingsFields LoadLearningSettings(const IniFile& settings, LearningEngineValues& engine);

// The outcome of "Speichern": the first failed check names its message, page and field.
struct SettingsCheck {
  bool saved = false;
  std::string message;
  SettingsPage page = SettingsPage::kBoxes;
  SettingsField field = SettingsField::kMinimumWidth;
};

// "Speichern": checks the fields in order, taking each value into the engine as it is read;
// writes every key only when all pass.
SettingsCheck SaveLearningSettings(const LearningSettingsFields& fields, IniFile& settings,
                                   LearningEngineValues& engine);

// "Vorgabe": the recommended values of the box and checking fields.
void SetRecommendedValues(LearningSettingsFields& fields);

// The assistant's four statements; an unanswered pair is empty.
struct AssistantAnswers {
  bool shortTerm = false;         // CheckBoxKurzzeit
  bool longTerm = false;          // CheckBoxLangzeit
  std::optional<bool> easy;       // RadioButtonEinfach / RadioButtonSchwierig
  std::optional<bool> refresher;  // RadioButtonAuffrischung / RadioButtonUnbekanntes
};
inline constexpr const char* kAssistantMissingAnswer = "Eingaben im Assistenten fehlen";

// The box and checking fields the assistant derives; false when a pair is unanswered.
bool ApplyAssistant(const AssistantAnswers& answers, LearningSettingsFields& fields);

}  // namespace karteo
