// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/anki_markup.h"

#include <gtest/gtest.h>

#include <vector>

namespace karteo {
namespace {

// Pins how an Anki field becomes the markup of a card side and how cloze deletions are resolved
// for one card number. AnkiFieldToMarkup() rewrites the HTML as card tags and Windows-1252 text,
// asks the caller's namer for media paths, and reports a character it cannot store in unstorable.
// ResolveCloze() works on the text separately.
TEST(AnkiFieldToMarkup, MapsHtmlToCardMarkup) {
  // Whether a less-than entity is decoded depends on the field: "1 < 2" comes out bare when no
  // tags are left, but keeps its entity beside a bold tag or where decoding would create a tag.
  // Blocks become line breaks between texts, with none at the start or end.
  const struct {
    const char* html;
    const char* side;
  } cases[] = {
      {"plain", "plain"},
      {"<b>fett</b> <strong>st</strong> <i>k</i><em>e</em> <u>u</u>",
       "<b>fett</b> <b>st</b> <i>k</i><i>e</i> <u>u</u>"},
      {"a<br>b<br/>c<BR />d", "a<br>b<br>c<br>d"},
      {"eins<div>zwei</div><div>drei</div>", "eins<br>zwei<br>drei"},
      {"<div>eins</div><div><b>zwei</b></div>", "eins<br><b>zwei</b>"},
      {"<p>Absatz</p><p>zwei</p>", "Absatz<br>zwei"},
      {"Gr&uuml;&szlig;&nbsp;Gott &amp; &quot;du&quot; &#8222;x&#x201C;",
       "Gr\xFC\xDF Gott & \"du\" \x84x\x93"},
      {"<span style=\"color:red\">rot</span> <font color=red>x</font>", "rot x"},
      {"1 &lt; 2", "1 < 2"},
      {"<b>1</b> &lt; 2", "<b>1</b> &lt; 2"},
      {"&lt;b&gt;", "&lt;b&gt;"},
      {"Zeile\nweiter<!-- Kommentar -->", "Zeile weiter"},
      {"&unknown; &", "&unknown; &"},
  };
  const AnkiMediaNamer none = [](std::string_view, AnkiMedia) { return std::string(); };
  for (const auto& c : cases) {
    const CardMarkup markup = AnkiFieldToMarkup(c.html, none);
    EXPECT_EQ(markup.side, c.side) << c.html;
    EXPECT_FALSE(markup.unstorable) << c.html;
  }
}

TEST(AnkiFieldToMarkup, WritesMediaAsTheEditorDoesAndDropsMissingOnes) {
  std::vector<std::string> asked;
  const AnkiMediaNamer namer = [&asked](std::string_view name, AnkiMedia kind) {
    asked.push_back(std::string(kind == AnkiMedia::kPicture ? "picture " : "sound ") +
                    std::string(name));
    // An empty name drops the whole tag, while the space before it stays. Names arrive here with
    // their entities already decoded.
    if (name == "fehlt.jpg") return std::string();
    return std::string(kind == AnkiMedia::kPicture ? "Picture\\" : "Sound\\") + "x";
  };
  const CardMarkup markup = AnkiFieldToMarkup(
      "Haus <img src=\"Haus &amp; Hof.JPG\"> <img src='fehlt.jpg'/>[sound:Ton 1.mp3]", namer);
  EXPECT_EQ(markup.side,
            "Haus <img src=\"Picture\\x\" border=\"0\"> <embed src=\"Sound\\x\" width=\"353\" "
            "height=\"289\">");
  EXPECT_EQ(asked, (std::vector<std::string>{"picture Haus & Hof.JPG", "picture fehlt.jpg",
                                             "sound Ton 1.mp3"}));
}

TEST(AnkiFieldToMarkup, NamesTheFirstCharacterWindows1252CannotHold) {
  const AnkiMediaNamer none = [](std::string_view, AnkiMedia) { return std::string(); };
  EXPECT_EQ(AnkiFieldToMarkup("\xC3\xA4 \xD0\x9F", none).unstorable, U'\u041F');
  // 1055 is hexadecimal 41F: a numeric reference is checked after decoding, like the UTF-8 bytes
  // above.
  EXPECT_EQ(AnkiFieldToMarkup("&#1055;", none).unstorable, U'\u041F');
}

TEST(ResolveCloze, HidesTheCardsOwnDeletionsAndShowsTheOthers) {
  const std::string text = "{{c1::Berlin}} ist die Hauptstadt von {{c2::Deutschland::Land}}";
  EXPECT_EQ(ResolveCloze(text, 1), "[...] ist die Hauptstadt von Deutschland");
  EXPECT_EQ(ResolveCloze(text, 2), "Berlin ist die Hauptstadt von [Land]");
  // No deletion has number 0, so each one is shown in full and the hint is dropped.
  EXPECT_EQ(ResolveCloze(text, 0), "Berlin ist die Hauptstadt von Deutschland");
  EXPECT_EQ(ResolveCloze("{{c1::a}} und {{c1::b}} {{x}}", 1), "[...] und [...] {{x}}");
  EXPECT_TRUE(HasCloze(text));
  // Without digits between c and the colons, the braces are ordinary text.
  EXPECT_FALSE(HasCloze("{{Front}} {{c::x}}"));
}

}  // namespace
}  // namespace karteo
