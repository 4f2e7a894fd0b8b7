// SPDX-License-Identifier: GPL-3.0-or-later
// The cards of the three example card files that the start frame opens. Texts are UTF-8 here
// and become Windows-1252 when they are written.
#include <cstdio>

#include "app/example_builder.h"

namespace karteo {

namespace {

// Builds the contents of the three example card files as lists of cards with markup, settings and
// media directories. A card has no stored number: its place in the list, counted from 1, becomes
// its number when the file is written. Links name that number, so inserting, removing or
// reordering cards means adjusting the constants and links that point at them. Small helpers
// produce the markup for links, titles, pictures and sounds, and ExampleContents gathers the
// results. All texts must consist of characters that Windows-1252 has.
const std::vector<std::string> kMediaDirectories = {"Picture", "Media", "Sound", "Text"};

// A link to a card of the same card file.
std::string Link(int id, const std::string& text) {
  // Room for six digits and the terminating zero, so numbers up to 999999 fit.
  char target[7];
  // Card 2 becomes 000002, the same six-digit form the settings use for the start card.
  std::snprintf(target, sizeof target, "%06d", id);
  return "<a href=\"" + std::string(target) + "\">" + text + "</a>";
}

// The text goes in as it stands, so markup inside it takes effect. Of the two line breaks the
// first ends the title line and the second leaves a blank line.
std::string Title(const std::string& text) {
  return "<font size=\"16\"><b>" + text + "</b></font><br><br>";
}

// A picture of the card file's Picture directory.
std::string Picture(const std::string& file) {
  // The backslash belongs to the path in the markup and is doubled only for C++. The directory
  // name is one of kMediaDirectories.
  return "<img src=\"Picture\\" + file + "\" border=\"0\">";
}

// A sound of the Sound directory, played when the side is shown.
std::string Sound(const std::string& file) {
  // Zero width and height keep the player from taking up room on the card.
  return "<embed src=\"Sound\\" + file + "\" width=\"0\" height=\"0\">";
}

// --- beispiel: a small hypertext with pictures, sounds and links.

constexpr int kFrenchOverview = 2;
// Card 1 is the start card, 2 the French overview and 3 to 8 are the six words, so this overview
// is card 9. A seventh word would move it to 10, and this constant and the next would have to
// follow.
constexpr int kCapitalsOverview = 9;
// The six capitals fill cards 10 to 15, so this one is 16, the last card.
constexpr int kHowItIsMade = 16;

// One word gives one card and one line in the French overview. The picture and sound fields are
// bare file names, to which Picture() and Sound() add the directory. The German word is both the
// link text in the overview and the translation on the back.
struct Word {
  const char* picture;
  const char* german;
  const char* french;
  const char* sound;
  const char* hint;
};

// The order fixes the card numbers: "das Haus" is card 3 and "die Blume" card 8. Beispiel walks
// the table twice, once for the links and once for the cards, and both walks must see the same
// order.
constexpr Word kWords[] = {
    {"haus.bmp", "das Haus", "la maison", "maison.wav", "weiblich: la"},
    {"sonne.jpg", "die Sonne", "le soleil", "soleil.wav", "männlich: le"},
    {"baum.bmp", "der Baum", "l'arbre", "arbre.wav", "männlich: l'arbre (vor Vokal l')"},
    {"fisch.jpg", "der Fisch", "le poisson", "poisson.wav", "männlich: le"},
    {"stern.jpg", "der Stern", "l'étoile", "etoile.wav", "weiblich: l'étoile (vor Vokal l')"},
    {"blume.bmp", "die Blume", "la fleur", "fleur.wav", "weiblich: la"},
};

// The country is put after "Hauptstadt von", so it has to be a name that works there without an
// article. The note is a whole sentence of its own.
struct Capital {
  const char* country;
  const char* city;
  const char* note;
};

// "Frankreich" becomes card 10 and "Portugal" card 15. The overview text speaks of six countries,
// so a change in the number of entries also touches that text.
constexpr Capital kCapitals[] = {
    {"Frankreich", "Paris", "Paris liegt an der Seine und hat gut zwei Millionen Einwohner."},
    {"Italien", "Rom", "Rom liegt am Tiber und heißt auch die „Ewige Stadt“."},
    {"Spanien", "Madrid", "Madrid liegt fast genau in der Mitte des Landes."},
    {"Polen", "Warschau", "Warschau liegt an der Weichsel."},
    {"Österreich", "Wien", "Wien liegt an der Donau."},
    {"Portugal", "Lissabon", "Lissabon liegt an der Mündung des Tejo in den Atlantik."},
};

// Adds the cards strictly in the order of their numbers: start card, French overview, words,
// capitals overview, capitals, explanation. The links are made from the constants and may
// therefore point at cards that are added only later.
ExampleContent Beispiel() {
  // Cards and settings start empty and are filled below; directory, name and media directories are
  // final here.
  ExampleContent example{"beispiel", "beispiel", {}, {}, kMediaDirectories};
  std::vector<ExampleCard>& cards = example.cards;

  // Card 1, the target of each "zurück zur Startkarte". A navigation card is not asked, so its
  // back is just a dash.
  cards.push_back(
      {"<navigation><home><br>" + Title("Willkommen bei Karteo!") + Picture("karteo.jpg") +
           "<br><br>Diese Beispielkartei zeigt, was eine Karteikarte alles kann: <b>fette</b>, "
           "<i>kursive</i> und <u>unterstrichene</u> Schrift, <font size=\"18\">große</font> "
           "und <font size=\"9\">kleine</font> Buchstaben, Bilder, Klänge und Verweise auf "
           "andere Karten.<br><br>Diese Startkarte ist eine <i>Navigationskarte</i>: Sie wird "
           "nie abgefragt. Klicken Sie auf ein Thema:<br><br>" +
           Link(kFrenchOverview, "Französisch mit Bild und Klang") + "<br>" +
           Link(kCapitalsOverview, "Hauptstädte Europas") + "<br>" +
           Link(kHowItIsMade, "Wie diese Karten gemacht sind"),
       "-"});

  std::string french = "<navigation>" + Title("Französisch mit Bild und Klang") +
                       "Auf der Vorderseite sehen Sie ein Bild. Drehen Sie die Karte um: Auf "
                       "der Rückseite stehen das französische Wort und seine Aussprache zum "
                       "Anhören.<br><br>";
  // The counter starts at the overview's own number and is raised before use: the first link goes
  // to card 3, the sixth to card 8.
  int id = kFrenchOverview;
  for (const Word& word : kWords) french += Link(++id, word.german) + "<br>";
  french += "<br>" + Link(1, "zurück zur Startkarte");
  // Must come before the word cards, since being second in the list is what makes this card 2.
  cards.push_back({french, "-"});
  // The front shows only the picture. The sound is on the back, so it is not heard before the card
  // is turned and cannot give the answer away.
  for (const Word& word : kWords) {
    cards.push_back({"<font size=\"14\"><b>Wie heißt das auf Französisch?</b></font><br><br>" +
                         Picture(word.picture),
                     "<font size=\"22\"><b>" + std::string(word.french) + "</b></font><br><i>" +
                         word.german + "</i> – " + word.hint + Sound(word.sound) + "<br><br>" +
                         Link(kFrenchOverview, "zur Übersicht Französisch")});
  }

  std::string capitals = "<navigation>" + Title("Hauptstädte Europas") +
                         "Sechs Länder, sechs Hauptstädte. Wählen Sie ein Land oder lernen Sie "
                         "die Karten der Reihe nach.<br><br>";
  // The counter stands at 8 after the French links, so it is set anew to 9; the first country then
  // links to card 10.
  id = kCapitalsOverview;
  for (const Capital& capital : kCapitals) capitals += Link(++id, capital.country) + "<br>";
  capitals += "<br>" + Link(1, "zurück zur Startkarte");
  // Ninth in the list, as kCapitalsOverview says.
  cards.push_back({capitals, "-"});
  for (const Capital& capital : kCapitals) {
    // The fields are C strings; wrapping one in std::string makes "+" join texts, which two plain
    // character pointers cannot do.
    cards.push_back({"Wie heißt die Hauptstadt von <b>" + std::string(capital.country) + "</b>?",
                     "<font size=\"20\"><b>" + std::string(capital.city) + "</b></font><br><br>" +
                         capital.note + "<br><br>" +
                         Link(kCapitalsOverview, "zur Übersicht Hauptstädte")});
  }

  // Tags written with entities appear on the card as readable text, while the real tags beside
  // them format it. The samples use names from this card file: haus.bmp and fleur.wav stand in
  // kWords, and 000002 is the French overview.
  cards.push_back(
      {"<navigation>" + Title("Wie diese Karten gemacht sind") +
           "Eine Kartenseite ist entweder einfacher Text oder Hypertext mit wenigen Zeichen "
           "zur Gestaltung:<br><br>"
           "&lt;b&gt; ... &lt;/b&gt; schreibt <b>fett</b>,<br>"
           "&lt;i&gt; ... &lt;/i&gt; schreibt <i>kursiv</i>,<br>"
           "&lt;u&gt; ... &lt;/u&gt; <u>unterstreicht</u>,<br>"
           "&lt;br&gt; beginnt eine neue Zeile,<br>"
           "&lt;font size=\"16\"&gt; ... &lt;/font&gt; wählt die <font size=\"16\">Größe</font>,"
           "<br>&lt;img src=\"Picture\\haus.bmp\"&gt; zeigt ein Bild aus dem Unterverzeichnis "
           "Picture,<br>&lt;embed src=\"Sound\\fleur.wav\"&gt; spielt einen Klang aus Sound,<br>"
           "&lt;a href=\"000002\"&gt;Text&lt;/a&gt; verweist auf die Karte Nummer 2.<br><br>"
           "Im Editor setzen Schaltflächen diese Zeichen für Sie.<br><br>" +
           Link(1, "zurück zur Startkarte"),
       "-"});
  // Both keys name card 1 in six digits, so the start card has to stay first in the list.
  example.settings = {{"HOME", "ID", "000001"}, {"Vis", "ID", "000001"}};
  return example;
}

// --- Lernen: how to learn with Karteo, as cards to learn.

ExampleContent Lernen() {
  // Directory and name differ in case; together they must match "Lernen/lernen.tbo" in
  // kExampleCardFiles, which matters on file systems that tell case apart.
  ExampleContent example{"Lernen", "lernen", {}, {}, kMediaDirectories};
  // A start card and 14 questions. None of them links to another card by number, so the questions
  // can be reordered or extended freely as long as the start card stays first. Most are plain text
  // without tags.
  example.cards = {
      {"<navigation><home><br>" + Title("So lernen Sie mit Karteo") +
           "Diese Kartei erklärt das Lernen mit Karteo – und Sie lernen es gleich dabei. "
           "Jede Karte stellt eine Frage zur Bedienung.<br><br>"
           "<b>So geht es:</b><br>"
           "1. Lesen Sie die Frage und überlegen Sie die Antwort.<br>"
           "2. Drehen Sie die Karte um (Hand-Schaltfläche oder Rücktaste).<br>"
           "3. Urteilen Sie ehrlich: <b>Weiß ich</b> (Eingabetaste) oder <b>Lerne ich</b> "
           "(Entf).<br><br>"
           "Karteo merkt sich jede Antwort und legt Ihnen immer die Karte vor, die es am "
           "nötigsten hat. Viel Erfolg!",
       "-"},
      {"Was machen Sie, wenn eine neue Karte erscheint?",
       "Die Antwort überlegen, bevor Sie die Karte umdrehen. Erst dann umdrehen (Hand-"
       "Schaltfläche oder Rücktaste) und mit der Rückseite vergleichen."},
      {"Was bedeutet die Schaltfläche „Weiß ich“?",
       "Sie wussten die Antwort. Karteo trägt die Antwort in die Statistik der Karte ein und "
       "sagt voraus, wie lange Sie die Karte behalten. Taste: Eingabetaste."},
      {"Was bedeutet die Schaltfläche „Lerne ich“?",
       "Sie wussten die Antwort nicht oder nicht sicher. Die Karte kommt bald wieder an die "
       "Reihe. Taste: Entf."},
      {"Was ist die Behaltenszeit einer Karte?",
       "Die Zeit, die Sie die Karte voraussichtlich behalten. Karteo berechnet sie aus den "
       "bisherigen Antworten zu dieser Karte (bis zu 64) und ihren Zeitpunkten."},
      {"Welche Karte legt Karteo als Nächstes vor?",
       "Eine zufällig gewählte Karte aus dem Karteifach, also aus den Karten, die Sie am "
       "schlechtesten beherrschen. Von Zeit zu Zeit prüft Karteo außerdem, bei welchen gut "
       "gelernten Karten die Behaltenszeit abgelaufen ist."},
      {"Was ist das Karteifach?",
       "Die Gruppe der am schlechtesten beherrschten Karten, aus der Karteo die nächste Karte "
       "zieht. Bei vielen falsch beantworteten Karten wird das Fach schmaler: Karteo wiederholt "
       "dann gezielt diese Karten."},
      {"Wozu dient die Zeitsperre?",
       "Sie hält Karten zurück, deren Behaltenszeit noch nicht abgelaufen ist. So verbringen "
       "Sie keine Zeit mit Karten, die Sie sicher wissen. Am besten bleibt sie eingeschaltet."},
      {"Was ist eine Überlernkarte?",
       "Eine Karte, deren Behaltenszeit noch nicht abgelaufen ist. Wissen Sie sie, ändert "
       "„Weiß ich“ ihre Statistik nicht; „Lerne ich“ wird dagegen eingetragen."},
      {"Wie nehmen Sie eine versehentliche Entscheidung zurück?",
       "Mit der Schaltfläche „Rückgängig“ im Lernfenster. Karteo zeigt die vorige Karte wieder, "
       "mit ihrer Statistik von vorher."},
      {"Wie lernen Sie von der Rückseite zur Vorderseite?",
       "Mit der Schaltfläche, die Vorder- und Rückseite vertauscht. Karteo fragt dann die "
       "Rückseite ab und zeigt die Vorderseite als Lösung."},
      {"Wann werden Ihre Lernfortschritte gespeichert?",
       "Beim Speichern der Kartei: Strg+S oder die Schaltfläche mit der Diskette. Beim Beenden "
       "fragt Karteo nach, wenn etwas nicht gespeichert ist. Vor jedem Speichern sichert Karteo "
       "den alten Stand in einer Datei mit der Endung .tb~."},
      {"Was bewirkt die Eingabetaste im Hauptfenster?",
       "Ist noch keine Kartei geladen, öffnet sie die Schnellauswahl der zuletzt gewählten "
       "Karteien. Danach startet sie sofort das Lernen."},
      {"Ab wie vielen Karten kann man mit einer Kartei lernen?", "Ab 10 Karten."},
      {"Was ist eine Navigationskarte?",
       "Eine Karte, die nur Erklärungen und Verweise enthält, wie die Startkarte dieser "
       "Kartei. Sie wird nie abgefragt und nie bewertet."},
  };
  // Names the start card, which is the first entry of the list above.
  example.settings = {{"HOME", "ID", "000001"}, {"Vis", "ID", "000001"}};
  return example;
}

// --- tipp: copy-typing texts. The front is typed; the first line of the back names the
// exercise, and a mark "=NN%" lowers the required speed for the easy ones.

ExampleContent Rapid() {
  // The name differs from the directory here: the card table is "tipp/rapid.tbo", as
  // kExampleCardFiles expects.
  ExampleContent example{"tipp", "rapid", {}, {}, kMediaDirectories};
  // After the start card each front is the exact text to type, so it holds no markup and each
  // character counts. The line break on a back separates the exercise name from the speed mark.
  // The marks rise from 50 over 60 and 70 to 80 percent, and the later exercises carry none.
  example.cards = {
      {"<navigation><home><br>" + Title("Tipptraining") +
           "Schreiben Sie den Text der Karte genau ab. Jeder Tastendruck wird sofort geprüft: "
           "Ein falsches Zeichen wird wieder entfernt und gezählt, die richtige Taste wird "
           "angezeigt.<br><br>Am Ende vergleicht Karteo Fehleranteil und Tempo mit den "
           "Grenzen der Lerneinstellungen und bewertet die Karte von selbst.<br><br>"
           "Die ersten Übungen verlangen ein geringeres Tempo.",
       "-"},
      {"asdf jklö asdf jklö fdsa ölkj fdsa ölkj", "Grundreihe, beide Hände\nTempo =50%"},
      {"fjfj dkdk slsl aöaö fjdk slaö fjdk slaö", "Grundreihe im Wechsel\nTempo =50%"},
      {"rutsch gefahr radler deutsch rätsel", "Obere Reihe dazu\nTempo =60%"},
      {"Das Haus ist alt. Der Garten ist groß.", "Erste Sätze\nTempo =70%"},
      {"Heute scheint die Sonne, morgen soll es regnen.", "Satzzeichen\nTempo =80%"},
      {"Franz jagt im komplett verwahrlosten Taxi quer durch Bayern.",
       "Alle Buchstaben in einem Satz"},
      {"Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.",
       "Alle Buchstaben mit Umlauten"},
      {"Wer nichts weiß, muss alles glauben.", "Ein Sprichwort"},
      {"Übung macht den Meister, aber Pausen machen den Kopf frei.", "Übung und Pause"},
      {"Am 3. Mai 2024 kostete das Buch 12,50 Euro.", "Zahlen und Komma"},
      {"Bitte schreiben Sie ruhig und gleichmäßig, ohne auf die Tasten zu sehen.",
       "Blind schreiben"},
      {"Wer jeden Tag zehn Minuten übt, schreibt nach einem Monat deutlich schneller.",
       "Dranbleiben"},
  };
  // Besides the start card this file sets two keys in the section Show, which the other two
  // examples do not have.
  example.settings = {{"HOME", "ID", "000001"},
                      {"Vis", "ID", "000001"},
                      {"Show", "Tipp", "1"},
                      {"Show", "Cursor", "1"}};
  return example;
}

}  // namespace

// Each call builds the three contents anew, so a caller may change its copy. Directory and name of
// each must agree with the paths in kExampleCardFiles, because those are used to find the written
// files.
std::vector<ExampleContent> ExampleContents() { return {Beispiel(), Lernen(), Rapid()}; }

}  // namespace karteo
