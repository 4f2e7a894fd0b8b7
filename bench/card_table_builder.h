// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A realistic card table for benchmarks: seeded pseudo-random cards whose sides, markup and
// learning histories resemble those of real card files (100,000 cards give about 35 MB on
// disk).

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "storage/ttbo2.h"
#include "support/card_file_builder.h"
#include "support/test_card.h"

namespace karteo::bench {

class CardTableBuilder {
 public:
  explicit CardTableBuilder(std::uint32_t seed = 20240611) : random_(seed) {}

  // Replaces the table's content with the two sentinels around `count` cards (IDs 1..count)
  // and sets the card file separator.
  void Build(TTbo2& cards, int count) {
    testing::CardFileBuilder builder;
    for (int id = 1; id <= count; ++id) builder.Add(Card(id));
    cards = builder.CardTable();
  }

 private:
  // The reference "now" of the generated histories: 2024-06-01.
  static constexpr std::int64_t kNow = 1717200000;

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }

  // A word of German-looking syllables, now and then with an umlaut (Windows-1252 bytes).
  std::string Word() {
    static const char* const kSyllables[] = {"ver",
                                             "ge",
                                             "schaft",
                                             "lich",
                                             "en",
                                             "ung",
                                             "ka",
                                             "rt",
                                             "ei",
                                             "le",
                                             "rn",
                                             "ber",
                                             "str",
                                             "au",
                                             "mo",
                                             "ti",
                                             "\xFC"
                                             "b",
                                             "\xE4"
                                             "n",
                                             "\xF6"
                                             "r",
                                             "\xDF"};
    std::string word;
    const int syllables = Uniform(1, 4);
    for (int i = 0; i < syllables; ++i) word += kSyllables[Uniform(0, 19)];
    return word;
  }

  std::string Sentence(int words) {
    std::string text;
    for (int i = 0; i < words; ++i) {
      if (i > 0) text += ' ';
      text += Word();
    }
    return text;
  }

  // A card side: mostly short plain text; some sides carry markup, line breaks, a picture
  // path with backslashes or a link to another card.
  std::string Side(int id, int meanWords) {
    std::string side = Sentence(Uniform(1, 2 * meanWords));
    if (Chance(25)) side = "<b>" + side + "</b>";
    // Pieces are appended one by one: prepending a literal to a temporary string trips GCC 12's
    // -Wrestrict false positive in the inlined std::string::insert.
    if (Chance(30)) {
      side += '\n';
      side += Sentence(Uniform(2, meanWords + 2));
    }
    if (Chance(15)) {
      side += "<br><font size=\"12\">";
      side += Sentence(Uniform(3, 12));
      side += "</font>";
    }
    if (Chance(10)) {
      side += "<img src=\"Picture\\bild";
      side += std::to_string(id % 500);
      side += ".jpg\">";
    }
    if (Chance(8)) {
      char link[64];
      std::snprintf(link, sizeof link, "<a href=\"%06d\">", Uniform(1, id));
      side += std::string(link) + Word() + "</a>";
    }
    if (Chance(3)) {
      side += " C:\\Daten\\";
      side += Word();
      side += '\\';
    }
    return side;
  }

  testing::TestCard Card(int id) {
    // The back side is drawn first, so that the cards stay those of earlier benchmark runs.
    std::string back = Side(id, 4);
    std::string front = Side(id, 2);
    testing::TestCard card(id, std::move(front), std::move(back));
    if (Chance(30)) return card;  // never presented
    const int presentations = Chance(2) ? 64 : Uniform(1, 8);
    std::string timeRow;
    std::string yesNoRow;
    std::int64_t time = kNow - Uniform(0, 86400 * 30);
    for (int i = 0; i < 64; ++i) {
      if (i > 0) timeRow += ' ';
      if (i < presentations) {
        timeRow += std::to_string(time);
        time -= Uniform(60, 86400 * 20);
        yesNoRow += Chance(70) ? 'w' : 'f';
      } else {
        timeRow += '0';
        yesNoRow += 'f';
      }
    }
    card.Score(yesNoRow[0] == 'w' ? Uniform(60, 90000000) : 0);
    card.TimeLearned(std::to_string(presentations * Uniform(3, 25)));
    return card.RawYesNoRow(yesNoRow).RawTimeRow(timeRow);
  }

  std::mt19937 random_;
};

}  // namespace karteo::bench
