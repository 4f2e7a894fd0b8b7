// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "cards/history_rows.h"

namespace karteo {

namespace {

// Moves the learning settings between the settings file, the text fields of a dialog and the
// values a running engine uses. Loading fills fields and engine from the file; saving parses the
// fields into the engine one by one, checks each range as it goes and writes the file only once
// every check has passed. Two further functions change nothing but the field texts, with fixed
// values or with values derived from the assistant's answers, so their results reach engine and
// file only through a later save. The engine's selection and state pointers may be null.
constexpr long kSecondsPerDay = 86'400;

template <typename... Args>
std::string Format(const char* format, Args... args) {
  // Longer output is cut to 63 characters, because snprintf never writes past the size it is given
  // and ends the text with a null.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// A real number as the dialog reads it: leading digits and a point; nothing readable gives 0.
double Real(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

long Whole(const std::string& text) { return static_cast<long>(ParseDecimal(text)); }

SettingsCheck Failed(const char* message, SettingsPage page, SettingsField field) {
  return SettingsCheck{false, message, page, field};
}

}  // namespace

// A key missing from the file takes the default given here, so a new card file still shows a full
// set of values. Ranges are not checked at this point, only when saving.
LearningSettingsFields LoadLearningSettings(const IniFile& settings, LearningEngineValues& engine) {
  LearningSettingsFields fields;
  const long minimum = settings.ReadInteger("RNG", "min", 2);
  const long maximum = settings.ReadInteger("RNG", "max", 50);
  const long narrowing = settings.ReadInteger("RNG", "chn", 5);
  const long every = settings.ReadInteger("CHK", "n", 5);
  const long days = settings.ReadInteger("CHK", "max", 365);
  const long run = settings.ReadInteger("CHK", "wi", 500);
  const long position = settings.ReadInteger("CHK", "rpos", 1);
  // Parsed and formatted again for display, so a stored "1.5" appears as "1.50"; the time factor
  // below keeps its stored text.
  const double error = Real(settings.ReadString("ttrain", "err", "1.5"));
  const long speed = settings.ReadInteger("ttrain", "min", 150);
  fields.minimumWidth = Format("%ld", minimum);
  fields.maximumWidth = Format("%ld", maximum);
  fields.narrowingCount = Format("%ld", narrowing);
  fields.checkEvery = Format("%ld", every);
  fields.maximumDays = Format("%ld", days);
  fields.checkRunLength = Format("%ld", run);
  fields.checkPosition = Format("%ld", position);
  fields.timeFactor = settings.ReadString("CHK", "nt", "1.2", 4);
  fields.typingError = Format("%0.2f", error);
  fields.typingSpeed = Format("%ld", speed);

  if (engine.selection != nullptr) {
    SelectionSettings& selection = *engine.selection;
    selection.minimumWidth = minimum;
    selection.maximumWidth = maximum;
    selection.narrowingCount = narrowing;
    selection.checkEvery = every;
    selection.maximumInterval = static_cast<std::uint32_t>(days * kSecondsPerDay);
    selection.checkRunLength = run;
    selection.checkPosition = position;
  }
  if (engine.state != nullptr) engine.state->checkPosition = position;
  engine.typingErrorPercent = error;
  engine.typingSpeed = speed;
  return fields;
}

// Stops at the first failed check and returns the page and field concerned. Values parsed up to
// then, including the rejected one, are already in the engine, so a caller that gives up must load
// again to restore them.
SettingsCheck SaveLearningSettings(const LearningSettingsFields& fields, IniFile& settings,
                                   LearningEngineValues& engine) {
  // Takes the assignments when there is no selection, so the checks below run the same way without
  // a null test at each step.
  SelectionSettings ignored;
  SelectionSettings& selection = engine.selection != nullptr ? *engine.selection : ignored;

  const long minimum = Whole(fields.minimumWidth);
  selection.minimumWidth = minimum;
  if (engine.state != nullptr) engine.state->boxWidth = minimum;
  if (minimum <= 1) {
    return Failed("<< Minimale Breite mindestens 2 ! >>", SettingsPage::kBoxes,
                  SettingsField::kMinimumWidth);
  }
  const long maximum = Whole(fields.maximumWidth);
  selection.maximumWidth = maximum;
  // Equal widths pass: 10 and 10 is accepted, 10 and 9 is not.
  if (maximum < minimum) {
    return Failed("<< Breite zu klein >>", SettingsPage::kBoxes, SettingsField::kMaximumWidth);
  }
  const long narrowing = Whole(fields.narrowingCount);
  selection.narrowingCount = narrowing;
  if (narrowing < kFewestNarrowingCount || narrowing > kMostNarrowingCount) {
    return Failed("<< Zahl von 2 bis 50 erforderlich >>", SettingsPage::kBoxes,
                  SettingsField::kNarrowingCount);
  }
  const long every = Whole(fields.checkEvery);
  selection.checkEvery = every;
  if (every < 2 || every > 20) {
    return Failed("<< Zahl von 2 bis 20 >>", SettingsPage::kChecking, SettingsField::kCheckEvery);
  }
  const double factor = Real(fields.timeFactor);
  // The engine never receives a factor below 1.0: unreadable text gives 0, is stored as 1.0 and is
  // still rejected by the check on the unclamped number.
  selection.timeFactor = std::max(factor, 1.0);
  if (factor < 1.0 || factor > 4.0) {
    return Failed("<< Zahl von 1.0 bis 4.0 >>", SettingsPage::kChecking,
                  SettingsField::kTimeFactor);
  }
  const long days = Whole(fields.maximumDays);
  // Kept in seconds only within the checked range: a huge number of days would overflow.
  if (days >= 0 && days <= 500) {
    // The largest product, 500 days, is 43,200,000 seconds and fits 32 bits. The guard is wider
    // than the check below, so 7 days sets 604,800 and is then rejected.
    selection.maximumInterval = static_cast<std::uint32_t>(days * kSecondsPerDay);
  }
  if (days < 14 || days > 500) {
    return Failed("<< Zahl 14 bis 500 >>", SettingsPage::kChecking, SettingsField::kMaximumDays);
  }
  const long run = Whole(fields.checkRunLength);
  selection.checkRunLength = run;
  if (run < 10 || run > 2000) {
    return Failed("<< w = 10 bis 2000 >>", SettingsPage::kChecking, SettingsField::kCheckRunLength);
  }
  const double error = Real(fields.typingError);
  engine.typingErrorPercent = error;
  const long speed = Whole(fields.typingSpeed);
  engine.typingSpeed = speed;
  if (speed < 100 || speed > 500) {
    return Failed("<< Zahl 100 bis 500 >>", SettingsPage::kTyping, SettingsField::kTypingSpeed);
  }

  // Reached only with every check passed, so a rejected entry leaves the stored settings as they
  // were.
  settings.WriteString("RNG", "min", Format("%ld", minimum));
  settings.WriteString("RNG", "max", Format("%ld", maximum));
  settings.WriteString("RNG", "chn", Format("%ld", narrowing));
  settings.WriteString("CHK", "max", Format("%ld", days));
  settings.WriteString("CHK", "nt", Format("%.2f", factor));
  settings.WriteString("CHK", "n", Format("%ld", every));
  settings.WriteString("CHK", "wi", Format("%ld", run));
  settings.WriteString("CHK", "rpos", Format("%ld", Whole(fields.checkPosition)));
  settings.WriteString("ttrain", "err", Format("%0.2f", error));
  settings.WriteString("ttrain", "min", Format("%ld", speed));
  return SettingsCheck{true, "Neue Einstellungen gespeichert", SettingsPage::kBoxes,
                       SettingsField::kMinimumWidth};
}

// The check position and both typing fields keep their contents.
void SetRecommendedValues(LearningSettingsFields& fields) {
  fields.minimumWidth = "2";
  fields.maximumWidth = "50";
  fields.narrowingCount = "5";
  fields.checkEvery = "5";
  fields.checkRunLength = "500";
  fields.maximumDays = "365";
  fields.timeFactor = Format("%0.2f", 1.2);
}

bool ApplyAssistant(const AssistantAnswers& answers, LearningSettingsFields& fields) {
  // Tests whether the two questions were answered at all, not whether the answer was yes; without
  // both, the fields stay untouched.
  if (!answers.easy || !answers.refresher) return false;
  // Starts from the recommended values, which each answer then shifts.
  int m = 2, big = 50, c = 5, n = 5;
  float f = 1.2f;
  // Adds to running totals without limits; the floors apply only at the end, so a total may dip
  // below its floor in between.
  auto add = [&](int dm, int dBig, int dc, int dn, float df) {
    m += dm;
    big += dBig;
    c += dc;
    n += dn;
    f += df;
  };
  if (answers.shortTerm) add(2, 25, 5, 0, 0.1f);
  if (answers.longTerm) {
    add(0, 25, 5, 5, 0.1f);
  } else {
    add(0, 0, 0, 0, -0.1f);
  }
  if (*answers.easy) {
    add(2, 25, 2, 5, 0.1f);
  } else {
    add(0, -25, -2, 0, -0.1f);
  }
  if (*answers.refresher) {
    add(2, 25, 2, 0, 0.1f);
  } else {
    add(-2, -25, -2, 2, -0.1f);
  }
  // With all four statements true the widths become 8 and 150, the counts 19 and 15 and the factor
  // 1.60. With all false the sums are 0, 0, 1, 7 and about 0.9, which the floors raise to 2, 25,
  // 2, 7 and 1.00.
  fields.minimumWidth = Format("%d", std::max(m, 2));
  fields.maximumWidth = Format("%d", std::max(big, 25));
  fields.narrowingCount = Format("%d", std::max(c, 2));
  fields.checkEvery = Format("%d", std::max(n, 2));
  fields.checkRunLength = "500";
  fields.maximumDays = "365";
  fields.timeFactor = Format("%0.2f", static_cast<double>(std::max(f, 1.0f)));
  return true;
}

}  // namespace karteo
