// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/display_field_hints.h"

#include <array>
#include <utility>

namespace karteo {

namespace {

// The fields show bare numbers and short marks; these say what each one counts.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kHints = {{
    {"DisplayUebungszeit", "Übungszeit (Minuten:Sekunden)"},
    {"DisplayJetztGeuebt", "Vorgelegte Karten"},
    {"DisplayZufallswahl", "Zufallswahl im Karteifach"},
    {"DisplayFachErweiterung", "Erweiterung des Karteifachs: >> = Auswahlbereich erweitert"},
    {"DisplayKarteifach",
     "Auswahlbereich: 50 = Auswahl aus den 50 am schlechtesten beherrschten Karten"},
    {"LabelPos", "Check Pos. = Position des letzten Prüfdurchlaufs"},
    {"DisplayCheckAnzahl", "Position des letzten Prüfdurchlaufs"},
    {"DisplayBeh", "Behaltenszeit der Karte (Tage:Stunden:Minuten:Sekunden)"},
    {"DisplayZuletzt", "Zeit seit der letzten Vorlage (Tage:Stunden:Minuten:Sekunden)"},
    {"Edit1", "Karten, die zuletzt falsch beantwortet wurden"},
    {"DisplayAnzGewNull", "Anzahl der Karten, die zuletzt falsch beantwortet wurden"},
    {"DisplayStatus", "Status der angezeigten Karte"},
    {"EditZeitsperre", "Zeitsperre: noch nicht fällige Karten werden zurückgehalten"},
}};

}  // namespace

// Walks the table from the top and compares whole names, case included: "Edit1" finds the hint
// about wrongly answered cards, while "edit1" finds nothing. The returned view points at a string
// literal, so it stays valid for the whole run of the program and needs no copy.
std::string_view DisplayFieldHint(std::string_view fieldName) {
  for (const auto& [name, hint] : kHints) {
    // The first match ends the search, so a name entered twice would show only its upper hint.
    if (name == fieldName) return hint;
  }
  // This empty view has a null data pointer; test it with empty() rather than treating data() as a
  // C string.
  return {};
}

}  // namespace karteo
