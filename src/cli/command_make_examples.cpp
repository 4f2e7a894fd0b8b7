// karteo-tool make-examples DIR: writes the three example card files of the start frame.
#include <iostream>

#include "app/example_builder.h"
#include "cli/command_registry.h"

namespace karteo::cli {
namespace {

// The index builds report through the dialogs; here a report is an error on stderr.
class ConsoleProgress final : public Progress {
 public:
  void Show() override {}
  void Close() override {}
  void SetCaption(std::string_view) override {}
  void SetStep(std::string_view, Colour) override {}
  void SetStatus(std::string_view) override {}
  void SetRange(long, long) override {}
  void SetPosition(long) override {}
};

class ConsoleDialogs final : public Dialogs {
 public:
  void Message(std::string_view text, int) override { Report(text); }
  bool YesNo(std::string_view text, int) override {
    Report(text);
    return false;
  }
  void ErrorBox(std::string_view text) override { Report(text); }
  void InfoBox(std::string_view text) override { Report(text); }
  bool Confirm(std::string_view text) override {
    Report(text);
    return false;
  }
  Progress& ProgressWindow() override { return progress_; }

  bool reported = false;

 private:
  void Report(std::string_view text) {
    reported = true;
    std::cerr << "karteo-tool: " << text << "\n";
  }
  ConsoleProgress progress_;
};

int MakeExamples(const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) {
    std::cerr << "usage: karteo-tool make-examples DIR\n";
    return 2;
  }
  ConsoleDialogs dialogs;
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
  return written && !dialogs.reported ? 0 : 1;
}

const CommandRegistration kRegistration(
    "make-examples",
    {"make-examples DIR", "Writes the three example card files of the start frame below DIR.",
     MakeExamples});

}  // namespace
}  // namespace karteo::cli
