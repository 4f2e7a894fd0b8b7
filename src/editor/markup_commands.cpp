// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/markup_commands.h"

#include <algorithm>

#include "cards/markup_references.h"

namespace karteo {

namespace {

// Edits a card side by value: a command takes a SideEdit and returns a changed copy, leaving its
// input alone. Most commands build their markup and pass it to WriteAtSelection, which brings the
// positions into range through Clamped, replaces the selection and sets the caret. Enclose
// corrects the caret afterwards, Collapsed moves the insertion point beforehand, and
// MarkAllLineBreaks rebuilds the whole text itself.
constexpr std::string_view kLineBreak = "<br>";

// The selection as the text has it: a position beyond the end counts as the end.
SideEdit Clamped(const SideEdit& edit) {
  SideEdit clamped = edit;
  const std::size_t size = edit.text.size();
  clamped.selectionStart = std::min(edit.selectionStart, size);
  // Uses the clamped start, so the subtraction cannot wrap: size 10, start 8 and length 5 leave a
  // length of 2.
  clamped.selectionLength = std::min(edit.selectionLength, size - clamped.selectionStart);
  clamped.caret = std::min(edit.caret, size);
  return clamped;
}

// Needs a clamped edit, as substr throws for a start beyond the text. The view points into
// edit.text, so edit must outlive it.
std::string_view Selected(const SideEdit& edit) {
  return std::string_view(edit.text).substr(edit.selectionStart, edit.selectionLength);
}

// Puts opening, the selection and closing in the selection's place; the caret goes after
// closing, or between the two when nothing was selected.
SideEdit Enclose(const SideEdit& edit, std::string_view opening, std::string_view closing) {
  const SideEdit clamped = Clamped(edit);
  const bool empty = clamped.selectionLength == 0;
  std::string text(opening);
  text += Selected(clamped);
  text += closing;
  SideEdit result = WriteAtSelection(clamped, text);
  // Bold at caret 4 writes seven characters and leaves the caret at 11; taking off the four of the
  // closing tag gives 7, right behind the opening tag.
  if (empty) result.caret = result.selectionStart = result.caret - closing.size();
  return result;
}

// Drops the selection without deleting its text, so that a following WriteAtSelection inserts at
// the given position and replaces nothing.
SideEdit Collapsed(const SideEdit& edit, std::size_t at) {
  SideEdit collapsed = Clamped(edit);
  collapsed.selectionStart = std::min(at, collapsed.text.size());
  collapsed.selectionLength = 0;
  collapsed.caret = collapsed.selectionStart;
  return collapsed;
}

}  // namespace

SideEdit WriteAtSelection(const SideEdit& edit, std::string_view text) {
  SideEdit result = Clamped(edit);
  // With nothing selected the caret decides, even if selectionStart points elsewhere.
  if (result.selectionLength == 0) result.selectionStart = result.caret;
  result.text.replace(result.selectionStart, result.selectionLength, text);
  result.caret = result.selectionStart + text.size();
  result.selectionStart = result.caret;
  result.selectionLength = 0;
  return result;
}

SideEdit WriteLineBreak(const SideEdit& edit) { return WriteAtSelection(edit, kLineBreak); }

SideEdit MarkAllLineBreaks(const SideEdit& edit) {
  const SideEdit clamped = Clamped(edit);
  SideEdit result;
  result.text.reserve(clamped.text.size() + clamped.text.size() / 8);
  for (std::size_t at = 0; at < clamped.text.size(); ++at) {
    // The caret is carried over before its character is handled, so it lands ahead of whatever
    // that character turns into, or at the same spot if the character is dropped.
    if (at == clamped.caret) result.caret = result.text.size();
    const char c = clamped.text[at];
    if (c == '\r') continue;
    // Looks at the result, where carriage returns are already gone, so a break tag followed by CR
    // LF counts as marked. A second run therefore adds nothing.
    if (c == '\n' && !std::string_view(result.text).ends_with(kLineBreak))
      result.text += kLineBreak;
    result.text += c;
  }
  // The loop stops before the position behind the last character, so a caret at the end is set
  // here.
  if (clamped.caret == clamped.text.size()) result.caret = result.text.size();
  result.selectionStart = result.caret;
  return result;
}

SideEdit WriteEmphasis(const SideEdit& edit, Emphasis emphasis) {
  switch (emphasis) {
    case Emphasis::kBold:
      return Enclose(edit, "<b>", "</b>");
    case Emphasis::kItalic:
      return Enclose(edit, "<i>", "</i>");
    case Emphasis::kUnderline:
      return Enclose(edit, "<u>", "</u>");
  }
  return edit;
}

// size is the font size itself, not the list index: index 4 must arrive as 10.
SideEdit WriteFontSize(const SideEdit& edit, int size) {
  return Enclose(edit, "<font size=\"" + std::to_string(size) + "\">", "</font>");
}

SideEdit WriteSubstitute(const SideEdit& edit, char character) {
  return WriteAtSelection(edit, character == '<' ? "&lt;" : "&gt;");
}

SideEdit WriteNavigationMark(const SideEdit& edit) {
  return WriteAtSelection(Collapsed(edit, 0), "<navigation>");
}

SideEdit WriteHomeText(const SideEdit& front) {
  return WriteAtSelection(Collapsed(front, 0), kHomeText);
}

SideEdit WriteTopicMark(const SideEdit& edit, std::string_view name) {
  const SideEdit clamped = Clamped(edit);
  // Without a selection the caret is the place, since selectionStart may then be anywhere.
  const std::size_t at = clamped.selectionLength > 0 ? clamped.selectionStart : clamped.caret;
  std::string mark = "<topic=\"";
  mark += name;
  mark += "\">";
  return WriteAtSelection(Collapsed(clamped, at), mark);
}

SideEdit WritePictureReference(const SideEdit& edit, std::string_view name) {
  return WriteAtSelection(edit, PictureReference(name));
}

SideEdit WriteMediaReference(const SideEdit& edit, std::string_view name) {
  return WriteAtSelection(edit, MediaReference(name));
}

SideEdit WriteAttachment(const SideEdit& edit, Attachment attachment, std::string_view name) {
  std::string text;
  // The umlauts are hex escapes because the side holds Windows-1252 bytes. The letters after them,
  // g and s, are no hex digits, so the escapes end where they should.
  switch (attachment) {
    case Attachment::kText:
      text = "<#TEXT:" + std::string(name) +
             " (.rtf! Ausrufezeichen anf\xFCgen = Text zuerst anzeigen)>";
      break;
    case Attachment::kPicture:
      text = "<#SHOW:" + std::string(name) + "+ (Pluszeichen l\xF6schen = Grafik zuerst anzeigen)>";
      break;
    case Attachment::kVideo:
      text = "<#PLAY:" + std::string(name) + "+ (Pluszeichen l\xF6schen = Video zuerst anzeigen)>";
      break;
  }
  return WriteAtSelection(edit, text);
}

}  // namespace karteo
