// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "editor/chosen_markup_file.h"

namespace karteo {

// What a markup command asks of its file dialog: which dialog (by its objectName), its
// title, its file types and the folder it starts in.
struct MarkupFileRequest {
  MarkupFileCommand command;
  QString dialogName;
  QString title;
  QStringList nameFilters;
  QString startFolder;
};

// Asks for the file of a markup command: a host path, or nothing when cancelled.
using MarkupFileChooser = std::function<std::optional<std::string>(const MarkupFileRequest&)>;

}  // namespace karteo
