// SPDX-License-Identifier: GPL-3.0-or-later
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

// The checked form of the command line. An id has at most seven digits and a width lies between 1
// and 99999; png stays empty when no picture is wanted, and RunRender then prints the link areas.
struct RenderRequest {
  std::string cardTable;
  long id = 0;
  bool back = false;
  int width = 600;
  std::string png;
};

// Accepts decimal digits only, so a sign, a space or an empty text fails. The length limit is what
// keeps the later atol and atoi in range: seven digits end at 9999999, five at 99999.
bool IsNumber(const std::string& text, std::size_t longest) {
  return !text.empty() && text.size() <= longest &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

// The request, or nothing after saying what is wrong with it.
std::optional<RenderRequest> RequestOf(const CommandLine& arguments) {
  if (!IsNumber(arguments.positional[1], 7)) {
    WrongCall("Die Kartennummer " + arguments.positional[1] + " ist keine Zahl.");
    return std::nullopt;
  }
  RenderRequest request;
  request.cardTable = arguments.positional[0];
  request.id = std::atol(arguments.positional[1].c_str());
  request.back = arguments.Has("--back");
  request.png = arguments.Value("--png").value_or("");
  if (const std::optional<std::string> width = arguments.Value("--width")) {
    // Anything that is no number of up to five digits becomes 0, so the one test below rejects it
    // together with a typed 0. "0600" gives 600, while "100000" has six digits and is refused.
    request.width = IsNumber(*width, 5) ? std::atoi(width->c_str()) : 0;
    if (request.width < 1) {
      WrongCall("Die Breite " + *width + " ist keine Zahl von 1 bis 99999.");
      return std::nullopt;
    }
  }
  return request;
}

int RunRender(const CommandLine& arguments) {
  const auto request = RequestOf(arguments);
  if (!request) return kWrongCall;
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

  // Cards start at record 2, so a lower result means that no card has this number.
  const int record = FindCardPosition(cardFile, request->id, dialogs);
  if (record < 2) {
    std::cerr << "karteo-tool: " << request->cardTable << " hat keine Karte mit der Nummer "
              << request->id << ".\n";
    return 1;
  }
  const std::string side(cardFile.cards.ValueAt(
      cardFile.cards.FieldIndex(request->back ? "Answer" : "Question"), record));

  const SelectionSettings selection = LoadSelectionSettings(IniFile(cardFile.settingsPath));
  // The time is taken once, so all links of the side are judged against the same moment.
  const DueSettings due{clock.Now(), selection.timeFactor,
                        static_cast<long>(selection.maximumInterval)};
  RenderEnvironment environment;
  environment.locations = {cardFile.directory, cardFile.options.mediaDirectory};
  // The lambda holds references to cardFile, due and dialogs. They are locals of this function and
  // must outlive every use of environment.
  environment.linkState = [&](long id) { return LinkState(cardFile, id, due, dialogs); };

  // Must come before the renderer, because Qt needs its application object before fonts can be
  // used.
  OffscreenGui();
  HypertextRenderer renderer(&dialogs);
  const DisplayDefaults& display = cardFile.display;
  // The side's text, font and page must all follow the same --back choice. Only the width comes
  // from the request; the second measure is fixed at 400.
  const SideImage drawn =
      RenderSideImage(side, request->back ? display.backFont : display.frontFont,
                      request->back ? display.backPage : display.frontPage, {request->width, 400},
                      renderer, environment);
  if (!request->png.empty()) {
    if (!WritePicture(drawn.image, request->png, "PNG")) return FileNotWritten(request->png, errno);
    return 0;
  }
  // Right comes before bottom here, as the summary below promises to readers of the output. A side
  // without links prints nothing and still ends with 0.
  for (const LinkArea& area : drawn.areas) {
    std::cout << area.top << " " << area.left << " " << area.right << " " << area.bottom << " "
              << area.target << "\n";
  }
  return 0;
}

// Exactly two positional arguments are asked for, and RequestOf indexes both without checking. A
// name read with Has belongs in flags, one read with Value in options.
const CommandRegistration registration(
    "render", {.usage = "render KARTEI.tbo NUMMER [--back] [--width W] [--png BILD.png]",
               .summary = "Setzt und zeichnet eine Kartenseite (mit --back die Rückseite) wie "
                          "das Lernfenster, 600 Punkte breit ohne --width; schreibt ein PNG, "
                          "oder gibt ohne --png die Verweisflächen aus: oben, links, rechts, "
                          "unten, Ziel.",
               .flags = {"--back"},
               .options = {"--width", "--png"},
               .fewestPositional = 2,
               .mostPositional = 2,
               .run = RunRender});

}  // namespace
}  // namespace karteo::cli
