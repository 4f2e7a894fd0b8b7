// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/card_export.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "cards/plain_text.h"
#include "platform/cp1252.h"
#include "storage/card_schema.h"

namespace karteo {
namespace {

// Calls visit(record) for each card of the export range: from the record after the head
// record up to, not including, the first record whose ID begins with "#". Stops when visit
// returns false.
template <typename Visit>
void ForEachExportedCard(const TTbo2& cards, Visit visit) {
  const int idColumn = cards.FieldIndex(card_column::kId);
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    if (IsEndSentinelId(cards.ValueAt(idColumn, record))) return;
    if (!visit(record)) return;
  }
}

std::string CountStatus(int count) { return std::to_string(count) + " Karten exportiert"; }

std::string StopStatus(const char* format, char separator, int count) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format,
                Cp1252ToUtf8(std::string_view(&separator, 1)).c_str(), count);
  return buffer;
}

// The bytes that a copy of a side must look at: those it replaces and those that stop it.
class ByteSet {
 public:
  ByteSet(std::initializer_list<char> bytes) {
    for (const char byte : bytes) members_[static_cast<unsigned char>(byte)] = true;
  }
  bool Has(char byte) const { return members_[static_cast<unsigned char>(byte)]; }

 private:
  std::array<bool, 256> members_{};
};

// Appends the text, handing each byte of `special` to `replace`, which appends what stands
// for it or returns false to stop the copy; the runs between are copied whole. One pass over
// the side does the separator test and the escapes together. False when the copy stopped.
template <typename Replace>
bool AppendReplacing(std::string& out, std::string_view text, const ByteSet& special,
                     Replace replace) {
  std::size_t from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!special.Has(text[i])) continue;
    out.append(text.data() + from, i - from);
    if (!replace(text[i])) return false;
    from = i + 1;
  }
  out.append(text.data() + from, text.size() - from);
  return true;
}

bool Holds(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// One side as a field of the list (Windows-1252), with its line breaks as "<br>" and no tab
// or CR. A plain side breaks its lines at line feeds; hypertext at "<br>" only, its line
// feeds separate words as blanks do. Stripping drops a hypertext side's other tags.
std::string ListField(std::string_view side, bool stripMarkup) {
  const bool hypertext = HasMarkup(side);
  std::string field;
  field.reserve(side.size());
  for (std::size_t i = 0; i < side.size(); ++i) {
    const char c = side[i];
    if (c == '\r') continue;
    if (c == '\n') {
      field += hypertext ? " " : "<br>";
    } else if (c == '\t') {
      field += ' ';
    } else if (hypertext && stripMarkup && c == '<') {
      const std::size_t close = side.find('>', i);
      const std::string_view tag =
          side.substr(i, close == std::string_view::npos ? side.npos : close - i + 1);
      if (EqualsIgnoringCase(tag, "<br>")) field += "<br>";
      i = close == std::string_view::npos ? side.size() : close;
    } else if (!(hypertext && stripMarkup && c == '>')) {
      field += c;
    }
  }
  return field;
}

}  // namespace

ExportOutcome ExportTextCards(const TTbo2& cards, char frontBackSeparator, char cardSeparator) {
  ExportOutcome outcome;
  const int front = cards.FieldIndex(card_column::kQuestion);
  const int back = cards.FieldIndex(card_column::kAnswer);
  const ByteSet special{frontBackSeparator, cardSeparator, '\\', '\n'};
  std::string& out = outcome.fileBytes;
  // A separator stops the copy before its escape: a backslash or line feed chosen as a
  // separator is no less one inside the text.
  const auto escape = [&](char c) {
    if (c == frontBackSeparator || c == cardSeparator) return false;
    if (c == '\\') {
      out += "\\\\";
    } else {
      out += "\r\n";
    }
    return true;
  };
  ForEachExportedCard(cards, [&](int record) {
    const std::string_view question = cards.ValueAt(front, record);
    const std::string_view answer = cards.ValueAt(back, record);
    const std::size_t cardStart = out.size();
    bool whole = AppendReplacing(out, question, special, escape);
    out += frontBackSeparator;
    out += "\r\n";
    whole = whole && AppendReplacing(out, answer, special, escape);
    if (!whole) {
      out.resize(cardStart);
      // The front/back separator is named before the card separator, wherever each stands.
      const char found = Holds(question, frontBackSeparator) || Holds(answer, frontBackSeparator)
                             ? frontBackSeparator
                             : cardSeparator;
      outcome.stopped = true;
      outcome.status =
          StopStatus("Illegales Trennzeichen %s auf Karte Nr. %d", found, outcome.cardsWritten);
      return false;
    }
    out += cardSeparator;
    out += "\r\n";
    ++outcome.cardsWritten;
    return true;
  });
  if (!outcome.stopped) outcome.status = CountStatus(outcome.cardsWritten);
  return outcome;
}

ExportOutcome ExportCardTable(const TTbo2& cards, char fieldSeparator, char quoteReplacement) {
  ExportOutcome outcome;
  int columns[kCardTableColumns.size()];
  for (std::size_t i = 0; i < kCardTableColumns.size(); ++i) {
    columns[i] = cards.FieldIndex(kCardTableColumns[i]);
  }
  const int front = cards.FieldIndex(card_column::kQuestion);
  const int back = cards.FieldIndex(card_column::kAnswer);
  const ByteSet special{fieldSeparator, '\\', '\n', '"'};
  std::string& out = outcome.fileBytes;
  const auto escape = [&out, fieldSeparator, quoteReplacement](char c) {
    if (c == fieldSeparator) return false;
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += quoteReplacement;
    }
    return true;
  };
  ForEachExportedCard(cards, [&](int record) {
    const std::size_t lineStart = out.size();
    for (std::size_t i = 0; i < kCardTableColumns.size(); ++i) {
      if (i > 0) out += fieldSeparator;
      const std::string_view value = cards.ValueAt(columns[i], record);
      if (columns[i] != front && columns[i] != back) {
        out += value;
      } else if (!AppendReplacing(out, value, special, escape)) {
        out.resize(lineStart);
        outcome.stopped = true;
        outcome.status = StopStatus("Ungeeignetes Trennzeichen %s auf Karte, Zeile %d",
                                    fieldSeparator, outcome.cardsWritten);
        return false;
      }
    }
    out += "\r\n";
    ++outcome.cardsWritten;
    return true;
  });
  if (!outcome.stopped) outcome.status = CountStatus(outcome.cardsWritten);
  return outcome;
}

ExportOutcome ExportTabSeparated(const TTbo2& cards, bool stripMarkup) {
  ExportOutcome outcome;
  const int front = cards.FieldIndex(card_column::kQuestion);
  const int back = cards.FieldIndex(card_column::kAnswer);
  const auto field = [stripMarkup](std::string_view side) { return ListField(side, stripMarkup); };
  std::string text;
  ForEachExportedCard(cards, [&](int record) {
    text += field(cards.ValueAt(front, record));
    text += '\t';
    text += field(cards.ValueAt(back, record));
    text += "\r\n";
    ++outcome.cardsWritten;
    return true;
  });
  outcome.fileBytes = Cp1252ToUtf8(text);
  outcome.status = CountStatus(outcome.cardsWritten);
  return outcome;
}

}  // namespace karteo
