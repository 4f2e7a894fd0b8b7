// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace karteo {

// A side edit as the markup commands see it: the side's text (Windows-1252, one byte per
// character) with its selection and caret. The caret stands at one end of the selection, or
// anywhere when nothing is selected.
struct SideEdit {
  std::string text;
  std::size_t selectionStart = 0;
  std::size_t selectionLength = 0;
  std::size_t caret = 0;
};

// Each command gives the side as it is afterwards. Unless said otherwise, the command's text
// replaces the selection (or goes in at the caret), and the caret stands after it with
// nothing selected.

// Writes text in place of the selection.
SideEdit WriteAtSelection(const SideEdit& edit, std::string_view text);

// "Neue Zeile <br>".
SideEdit WriteLineBreak(const SideEdit& edit);

// "Alle Zeilenumbruchmarken setzen": every line feed not directly after "<br>" gets "<br>"
// before it; carriage returns are dropped. The caret keeps its place in the text.
SideEdit MarkAllLineBreaks(const SideEdit& edit);

enum class Emphasis { kBold, kItalic, kUnderline };

// The selection between the emphasis tags; with nothing selected the caret stands between the
// two tags, so that what is typed next is emphasised.
SideEdit WriteEmphasis(const SideEdit& edit, Emphasis emphasis);

// The sizes of the font size list: list index + kSmallestFontSize.
inline constexpr int kSmallestFontSize = 6;
inline constexpr int kLargestFontSize = 32;

// The selection between <font size="size"> and "</font>"; the caret as for emphasis.
SideEdit WriteFontSize(const SideEdit& edit, int size);

// "&lt;" for '<', "&gt;" for '>'.
SideEdit WriteSubstitute(const SideEdit& edit, char character);

// "<navigation>" at the start of the side, whatever was selected.
SideEdit WriteNavigationMark(const SideEdit& edit);

// What makes a card the home card: written at the start of the front, again each time.
inline constexpr std::string_view kHomeText = "<navigation><home><br>";
SideEdit WriteHomeText(const SideEdit& front);

// <topic="name"> at the start of the selection (the selection is dropped first, so the
// selected text stays).
SideEdit WriteTopicMark(const SideEdit& edit, std::string_view name);

// The picture and the sound or video reference, naming a file as MarkupFileName writes it.
SideEdit WritePictureReference(const SideEdit& edit, std::string_view name);
SideEdit WriteMediaReference(const SideEdit& edit, std::string_view name);

// The media directives that attach a file to a side, written inside a tag with a note for the
// learner, so that the hypertext rendering shows nothing of them.
enum class Attachment { kText, kPicture, kVideo };
SideEdit WriteAttachment(const SideEdit& edit, Attachment attachment, std::string_view name);

}  // namespace karteo
