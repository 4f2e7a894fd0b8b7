// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/chosen_markup_file.h"

#include <algorithm>
#include <array>

#include "cards/file_reference.h"
#include "editor/markup_names.h"
#include "platform/files.h"

namespace karteo {

namespace {

// Turns a file picked in one of the editor's file dialogs into card markup. The command selects
// the dialog and its file types; NameForChosenFile then checks the picked path and yields the name
// to write, and WriteChosenFile puts that name into the side. The steps share no state, so the
// caller carries the command and the name from one to the next and looks at the refusal before
// writing.
bool IsAttachment(MarkupFileCommand command) {
  return command == MarkupFileCommand::kTextAttachment ||
         command == MarkupFileCommand::kPictureAttachment ||
         command == MarkupFileCommand::kVideoAttachment;
}

bool IsPictureCommand(MarkupFileCommand command) {
  return command == MarkupFileCommand::kPicture || command == MarkupFileCommand::kPictureAttachment;
}

// The extension includes its dot, as the lists in AcceptedExtension do. A dot before the last
// slash belongs to a directory: "/a.b/c" has no extension, "/a/x.tar.gz" has ".gz".
std::string_view ExtensionOf(std::string_view path) {
  const std::size_t name = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || (name != std::string_view::npos && dot < name)) return {};
  return path.substr(dot);
}

ChosenFileName Refused(std::string why) {
  ChosenFileName chosen;
  chosen.refusal = std::move(why);
  return chosen;
}

}  // namespace

MarkupFileDialog DialogOf(MarkupFileCommand command) {
  switch (command) {
    case MarkupFileCommand::kPicture:
      return MarkupFileDialog::kPicture;
    case MarkupFileCommand::kMedia:
      return MarkupFileDialog::kMedia;
    case MarkupFileCommand::kPictureAttachment:
      return MarkupFileDialog::kPictureAttachment;
    // Both leave the switch for the shared attachment dialog. Without a default label, a compiler
    // can warn when a new command is not handled here.
    case MarkupFileCommand::kTextAttachment:
    case MarkupFileCommand::kVideoAttachment:
      break;
  }
  return MarkupFileDialog::kAttachment;
}

std::string_view FileTypesOf(MarkupFileCommand command) {
  switch (command) {
    case MarkupFileCommand::kPicture:
      return "Alle Grafiken|*.BMP;*.JPG;*.JPEG;*.ICO;*.EMF;*.WMF|Bitmaps|*.BMP|JPG |*.JPG; *.JPEG";
    case MarkupFileCommand::kMedia:
      return "Alle Video- und Sounddateien|*.AVI; *.MPG;*.WAV;*.MID|Videodateien |*.AVI; "
             "*.MPG|Sounddateien|*.WAV; *.MID";
    case MarkupFileCommand::kTextAttachment:
      return "Windows Texte|*.txt;*.rtf";
    case MarkupFileCommand::kPictureAttachment:
      return "Alle Grafiken|*.BMP;*.JPG;*.JPEG|Bitmaps|*.BMP|JPG |*.JPG; *.JPEG";
    case MarkupFileCommand::kVideoAttachment:
      break;
  }
  return "Videos (mpg, avi)|*.avi;*.mpg;*.mpeg";
}

// The comparison is exact, which is why each extension is listed in both letter forms.
bool AcceptedExtension(MarkupFileCommand command, std::string_view hostPath) {
  static constexpr std::array<std::string_view, 4> kText = {".RTF", ".rtf", ".TXT", ".txt"};
  static constexpr std::array<std::string_view, 6> kPicture = {".BMP", ".bmp",  ".JPG",
                                                               ".jpg", ".JPEG", ".jpeg"};
  static constexpr std::array<std::string_view, 6> kVideo = {".avi", ".AVI",  ".MPG",
                                                             ".mpg", ".MPEG", ".mpeg"};
  const std::string_view extension = ExtensionOf(hostPath);
  const auto among = [extension](const auto& forms) {
    return std::find(forms.begin(), forms.end(), extension) != forms.end();
  };
  switch (command) {
    case MarkupFileCommand::kTextAttachment:
      return among(kText);
    case MarkupFileCommand::kPictureAttachment:
      return among(kPicture);
    case MarkupFileCommand::kVideoAttachment:
      return among(kVideo);
    case MarkupFileCommand::kPicture:
    case MarkupFileCommand::kMedia:
      break;
  }
  return true;
}

// The order of the checks decides what the learner sees: a wrong extension ends silently, even for
// a file that does not exist, and isPicture is asked only about a file that can be read.
ChosenFileName NameForChosenFile(MarkupFileCommand command, const std::string& hostPath,
                                 const MediaLocations& locations, const PictureCheck& isPicture) {
  // Name and refusal both empty tell the caller to ignore the file.
  if (!AcceptedExtension(command, hostPath)) return {};
  if (!IsReadableRegularFile(hostPath)) {
    return Refused("\nDie gewählte Datei ist nicht vorhanden oder nicht lesbar:\n" + hostPath);
  }
  if (IsPictureCommand(command) && !isPicture(hostPath)) {
    return Refused("\nDie gewählte Datei ist keine lesbare Grafik:\n" + hostPath);
  }
  const std::string name = MarkupFileName(hostPath, locations);
  // An attachment has stricter rules because a blank would end its name in the markup. No text
  // means that the name cannot be written, and the refusal then speaks of the markup name, not of
  // the host path.
  std::optional<std::string> text = MarkupFileNameText(name, IsAttachment(command));
  if (!text) return Refused(FileNameRefusal(name));
  ChosenFileName chosen;
  chosen.name = std::move(*text);
  return chosen;
}

// The name goes to the writing functions as given, without a check here, so it should come from
// NameForChosenFile with the same command.
SideEdit WriteChosenFile(const SideEdit& edit, MarkupFileCommand command, std::string_view name) {
  switch (command) {
    case MarkupFileCommand::kPicture:
      return WritePictureReference(edit, name);
    case MarkupFileCommand::kMedia:
      return WriteMediaReference(edit, name);
    case MarkupFileCommand::kTextAttachment:
      return WriteAttachment(edit, Attachment::kText, name);
    case MarkupFileCommand::kPictureAttachment:
      return WriteAttachment(edit, Attachment::kPicture, name);
    case MarkupFileCommand::kVideoAttachment:
      break;
  }
  return WriteAttachment(edit, Attachment::kVideo, name);
}

}  // namespace karteo
