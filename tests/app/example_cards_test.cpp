// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <regex>

#include "app/example_builder.h"
#include "app/example_card_files.h"
#include "platform/paths.h"
#include "storage/card_file_open.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

// Guards the example card files kept in the source tree. Every test walks through
// ExampleContents(), the description the files are generated from, and compares it with something
// else: the committed files, the table used by the start frame, the result of opening each card
// file, and the link targets and media the cards refer to. A change to the contents therefore
// needs newly generated files, and a renamed example also a new table entry.
const std::string kCommittedExamples = std::string(KARTEO_SOURCE_DIR) + "/examples/";

// The directory passed in must end with a slash, as kCommittedExamples does, because none is added
// before the example's own directory.
std::string CardTableOf(const ExampleContent& example, const std::string& examples) {
  return examples + example.directory + "/" + example.name + ".tbo";
}

TEST(ExampleCards, TheCommittedExamplesAreWhatTheGeneratorWrites) {
  testing::TempDir written;
  testing::RecordingDialogs dialogs;
  for (const ExampleContent& example : ExampleContents()) {
    // A failed write ends the test at once, as there would be nothing to compare.
    ASSERT_TRUE(WriteExampleCardFile(example, written.path().string(), dialogs));
    for (const char* extension : {".tbo", ".row", ".idt", ".ini"}) {
      const std::string file = example.directory + "/" + example.name + extension;
      EXPECT_EQ(testing::TempDir::Read(written.File(file)),
                testing::TempDir::Read(kCommittedExamples + file))
          << file << " differs: run examples/make-examples.sh";
    }
  }
  EXPECT_TRUE(dialogs.events.empty());
}

TEST(ExampleCards, TheStartFrameFindsEachExample) {
  const std::vector<ExampleContent> contents = ExampleContents();
  // The sizes must match before the loop, which uses one index for both lists; the order of the
  // examples has to agree too.
  ASSERT_EQ(contents.size(), kExampleCardFiles.size());
  for (std::size_t index = 0; index < contents.size(); ++index) {
    EXPECT_EQ(contents[index].directory + "/" + contents[index].name + ".tbo",
              kExampleCardFiles[index].cardTable);
  }
}

TEST(ExampleCards, EachOpensWithValidIndexesAndHasTenCardsToLearn) {
  for (const ExampleContent& example : ExampleContents()) {
    CardFile cardFile;
    testing::RecordingDialogs dialogs;
    testing::FakeRandom random;
    testing::FakeClock clock;
    const CardFileLoad load =
        LoadCardFile(cardFile, CardTableOf(example, kCommittedExamples), dialogs, random, clock);
    // Stops here on a refused file, because the record loop below needs loaded cards.
    ASSERT_FALSE(load.refused) << example.name << ": " << load.refusal;
    EXPECT_TRUE(load.positionIndexValid) << example.name;
    EXPECT_TRUE(load.linkIndexValid) << example.name;

    int learnable = 0;
    int navigation = 0;
    // Record 1 is left out, and the loop ends before the number RecordCount() returns: with a
    // count of 13 it visits records 2 to 12.
    for (int record = 2; record < cardFile.cards.RecordCount(); ++record) {
      cardFile.cards.GoTo(record);
      const std::string_view question = cardFile.cards.FieldView("Question");
      // A card marked as navigation does not count towards the ten cards to learn, but each
      // example needs at least one.
      if (question.find("<navigation>") != std::string_view::npos) {
        ++navigation;
      } else {
        ++learnable;
      }
    }
    EXPECT_GE(learnable, 10) << example.name;
    EXPECT_GE(navigation, 1) << example.name;
  }
}

TEST(ExampleCards, EveryLinkReachesACardAndEveryMediaFileIsThere) {
  // The backslash before the last quote is needed: a closing parenthesis followed directly by a
  // quote would end the raw string early. The regex still matches a plain quote. Only purely
  // numeric targets are found.
  const std::regex link(R"(href="(\d+)\")");
  const std::regex media(R"(src="([^"]+)\")");
  for (const ExampleContent& example : ExampleContents()) {
    const std::string directory = kCommittedExamples + example.directory + "/";
    const long cards = static_cast<long>(example.cards.size());
    for (const ExampleCard& card : example.cards) {
      // The list holds copies of both sides and lives as long as the loop, so the regex iterators
      // never point into a destroyed string.
      for (const std::string& side : {card.question, card.answer}) {
        for (auto found = std::sregex_iterator(side.begin(), side.end(), link);
             found != std::sregex_iterator(); ++found) {
          const long target = std::stol((*found)[1]);
          // Links count cards from 1. In an example with 12 cards, 1 to 12 are accepted, while 0
          // and 13 fail.
          EXPECT_TRUE(target >= 1 && target <= cards) << example.name << " links to " << target;
        }
        for (auto found = std::sregex_iterator(side.begin(), side.end(), media);
             found != std::sregex_iterator(); ++found) {
          const std::string reference = (*found)[1];
          EXPECT_TRUE(ResolveCardReference(reference, directory).has_value())
              << example.name << " names the missing " << reference;
        }
      }
    }
  }
}

}  // namespace
}  // namespace karteo
