// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cards/media_directives.h"
#include "editor/markup_commands.h"

namespace karteo {

// The editor commands that write the name of a file chosen in a file dialog.
enum class MarkupFileCommand {
  kPicture,            // <img src=...>
  kMedia,              // <embed src=...>
  kTextAttachment,     // "txt+"
  kPictureAttachment,  // "pic+"
  kVideoAttachment,    // "avi+"
};

// The editor's four file dialogs: the text and the video attachment share one.
enum class MarkupFileDialog { kPicture, kMedia, kPictureAttachment, kAttachment };
inline constexpr int kMarkupFileDialogCount = 4;

MarkupFileDialog DialogOf(MarkupFileCommand command);
// The dialog's file types in the form "description|patterns|description|patterns".
std::string_view FileTypesOf(MarkupFileCommand command);

// An attachment command takes only the extensions it lists, in exactly their letter forms
// (".jpg" and ".JPG", not ".Jpg"); the references take any file.
bool AcceptedExtension(MarkupFileCommand command, std::string_view hostPath);

// Whether a file holds a picture that the program can draw.
using PictureCheck = std::function<bool(const std::string& hostPath)>;

// What a chosen file gives: the name to write (Windows-1252), or the reason it is refused for
// the message window, or neither when the file is ignored.
struct ChosenFileName {
  std::string name;
  std::string refusal;  // UTF-8
};

// The name a command writes for the chosen file (a host path): an attachment with another
// extension is ignored; a file that does not exist or cannot be read, a picture that is none,
// and a name the card markup cannot hold (a double quote, "<", ">", control characters,
// characters outside Windows-1252, and for an attachment a blank, which ends its name) are
// refused.
ChosenFileName NameForChosenFile(MarkupFileCommand command, const std::string& hostPath,
                                 const MediaLocations& locations, const PictureCheck& isPicture);

// Writes the command's markup with that name into the side.
SideEdit WriteChosenFile(const SideEdit& edit, MarkupFileCommand command, std::string_view name);

}  // namespace karteo
