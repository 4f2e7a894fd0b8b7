// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool app-icons DIR: writes the program's icon as the PNG sizes of the desktop's
// hicolor icon theme, DIR/NxN/apps/karteo.png, for desktops that show no scalable icons.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cerrno>
#include <filesystem>
#include <iostream>

#include "cli/command_registry.h"
#include "cli/write_failures.h"
#include "platform/qt_picture_file.h"

namespace karteo::cli {
namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

int WriteAppIcons(const CommandLine& arguments) {
  QSvgRenderer picture(QString(":/icons/karteo.svg"));
  if (!picture.isValid()) {
    std::cerr << "karteo-tool: Das Programmsymbol fehlt im Programm.\n";
    return 1;
  }
  for (const int size : kSizes) {
    // Drawn afresh from the vector picture at every size, so that no size is a blurred copy
    // of another.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.render(&painter);
    painter.end();
    const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path directory =
        std::filesystem::path(arguments.positional[0]) / dimension / "apps";
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    const std::filesystem::path file = directory / "karteo.png";
    if (!WritePicture(image, file.string(), "PNG")) return FileNotWritten(file.string(), errno);
  }
  return 0;
}

const CommandRegistration kRegistration(
    "app-icons", {.usage = "app-icons VERZEICHNIS",
                  .summary = "Schreibt das Programmsymbol in den PNG-Größen des Symbolthemas "
                             "hicolor unter VERZEICHNIS (NxN/apps/karteo.png).",
                  .run = WriteAppIcons});

}  // namespace
}  // namespace karteo::cli
