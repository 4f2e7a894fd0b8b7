// karteo-tool render FILE.tbo ID [--back] [--width W] [--png OUT.png]: one card side laid out
// and drawn as the learning window's hypertext page shows it.
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "cli/cli_support.h"
#include "cli/command_registry.h"
#include "cli/write_failures.h"
#include "hypertext/link_index.h"
#include "hypertext/link_state.h"
#include "hypertext/qt_side_image.h"
#include "learning/selection_settings.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/qt_picture_file.h"
#include "platform/random.h"
#include "storage/card_file_check.h"
#include "storage/card_file_open.h"
#include "storage/card_file_settings.h"
#include "storage/index_build.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

struct RenderRequest {
  std::string cardTable;
  long id = 0;
  bool back = false;
  int width = 600;
  std::string png;
};

bool IsNumber(const std::string& text, std::size_t longest) {
  return !text.empty() && text.size() <= longest &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

std::optional<RenderRequest> ParseRequest(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2 || !IsNumber(arguments[1], 7)) return std::nullopt;
  RenderRequest request;
  request.cardTable = arguments[0];
  request.id = std::atol(arguments[1].c_str());
  for (std::size_t i = 2; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (option == "--back") {
      request.back = true;
    } else if (option == "--width" && hasValue && IsNumber(arguments[i + 1], 5)) {
      request.width = std::atoi(arguments[++i].c_str());
      if (request.width < 1) return std::nullopt;
    } else if (option == "--png" && hasValue) {
      request.png = arguments[++i];
    } else {
      return std::nullopt;
    }
  }
  return request;
}

int RunRender(const std::vector<std::string>& arguments) {
  const auto request = ParseRequest(arguments);
  if (!request) {
    std::cerr << "karteo-tool: usage: karteo-tool render FILE.tbo ID [--back] [--width W] "
                 "[--png OUT.png]\n";
    return 2;
  }
  // Nobody answers: messages go to stderr, questions are answered "no".
  QuietDialogs dialogs([](std::string_view text) {
    std::cerr << "karteo-tool: " << MessageAsOneLine(text) << "\n";
  });
  SystemRandom random;
  SystemClock clock;
  CardFile cardFile;
  const CardFileLoad load = LoadCardFile(cardFile, request->cardTable, dialogs, random, clock);
  if (load.refused) return 2;
  // Opening would rebuild a link index that does not match the card table.
  if (!load.linkIndexValid && !BuildLinkIndex(cardFile, dialogs)) return 2;
  ReadCardFileSettings(cardFile);

  const int record = FindCardPosition(cardFile, request->id, dialogs);
  if (record < 2) {
    std::cerr << "karteo-tool: no card with ID " << request->id << " in " << request->cardTable
              << "\n";
    return 1;
  }
  const std::string side(cardFile.cards.ValueAt(
      cardFile.cards.FieldIndex(request->back ? "Answer" : "Question"), record));

  const SelectionSettings selection = LoadSelectionSettings(IniFile(cardFile.settingsPath));
  const DueSettings due{clock.Now(), selection.timeFactor,
                        static_cast<long>(selection.maximumInterval)};
  RenderEnvironment environment;
  environment.locations = {cardFile.directory, cardFile.options.mediaDirectory};
  environment.linkState = [&](long id) { return LinkState(cardFile, id, due, dialogs); };

  OffscreenGui();
  HypertextRenderer renderer(&dialogs);
  const DisplayDefaults& display = cardFile.display;
  const SideImage drawn =
      RenderSideImage(side, request->back ? display.backFont : display.frontFont,
                      request->back ? display.backPage : display.frontPage, {request->width, 400},
                      renderer, environment);
  if (!request->png.empty()) {
    if (!WritePicture(drawn.image, request->png, "PNG")) return FileNotWritten(request->png, errno);
    return 0;
  }
  for (const LinkArea& area : drawn.areas) {
    std::cout << area.top << " " << area.left << " " << area.right << " " << area.bottom << " "
              << area.target << "\n";
  }
  return 0;
}

const CommandRegistration registration(
    "render", {"render FILE.tbo ID [--back] [--width W] [--png OUT.png]",
               "Lays out and draws one card side as the learning window shows it (width 600 "
               "unless given); writes a PNG, or without --png prints the link areas as top, "
               "left, right, bottom, target.",
               RunRender});

}  // namespace
}  // namespace karteo::cli
