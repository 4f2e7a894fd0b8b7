// karteo-tool make-examples DIR: writes the three example card files of the start frame.
#include <iostream>

#include "app/example_builder.h"
#include "cli/command_registry.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

int MakeExamples(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "usage: karteo-tool make-examples DIR\n";
    return 2;
  }
  // The index builds report through the dialogs; here a report is an error on stderr.
  QuietDialogs dialogs([](std::string_view text) { std::cerr << "karteo-tool: " << text << "\n"; });
  bool written = true;
  for (const ExampleContent& example : ExampleContents()) {
    if (WriteExampleCardFile(example, arguments[0], dialogs)) {
      std::cout << example.directory << "/" << example.name << ".tbo: " << example.cards.size()
                << " Karten\n";
    } else {
      std::cerr << "karteo-tool: " << example.directory << "/" << example.name
                << " could not be written\n";
      written = false;
    }
  }
  return written && dialogs.messages.empty() ? 0 : 1;
}

const CommandRegistration kRegistration(
    "make-examples",
    {"make-examples DIR", "Writes the three example card files of the start frame below DIR.",
     MakeExamples});

}  // namespace
}  // namespace karteo::cli
