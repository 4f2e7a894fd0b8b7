// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/anki_package.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <zip.h>
#include <zstd.h>

#include <filesystem>

#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TempDir;
using testing::TestCard;

// Written by anki-apkg-export, with a review log added (fixtures/make-fixtures.sh).
const std::string kPackage = std::string(KARTEO_EXCHANGE_FIXTURES) + "/anki_deck.apkg";
// Expected topic tag in front of each question from the fixture's deck. Card fields hold
// Windows-1252, one byte per character, so \xF6 stands for ö here, while status texts below are
// UTF-8.
const std::string kTopic = "<topic=\"Deutsch::W\xF6rter\">";

// Builds the expected TimeRow: the given times, each followed by a space, then "0 " until 64
// entries are reached. History({1600000000}) is that number and 63 zeros. Callers pass the newest
// time first.
std::string History(std::initializer_list<unsigned> times) {
  std::string row;
  for (const unsigned time : times) row += std::to_string(time) + " ";
  for (std::size_t i = times.size(); i < 64; ++i) row += "0 ";
  return row;
}

// Each test imports a package into a card file that already holds one card, then looks at the
// table, the folders beside it and the outcome. The table frames its cards with two sentinel
// records, so one card makes three records: record 2 is the old card and imported ones start at
// record 3, pushing the end sentinel down.
class AnkiPackageImport : public ::testing::Test {
 protected:
  AnkiPackageImport() {
    // The same card file exists on disk and in memory. The import works on the one in memory,
    // while the path on disk tells it where the Picture and Sound folders belong.
    const std::string path = CardFileBuilder().Add(TestCard(1)).Write(dir.path().string());
    file = CardFileBuilder().Add(TestCard(1)).InMemory();
    // Has to follow the assignment of the whole card file above, which would otherwise overwrite
    // the path.
    file.cardTablePath = path;
  }
  AnkiImportOutcome Import(const std::string& package) {
    return ImportAnkiPackage(file, package, dialogs, random, clock);
  }
  // Records count from 1, with the leading sentinel as record 1, so an imported card's record
  // number is one higher than its ID.
  std::string Field(int record, const std::string& column) const {
    return FieldOf(file.cards, record, column);
  }

  TempDir dir;
  CardFile file;
  testing::RecordingDialogs dialogs;
  testing::FakeRandom random;
  testing::FakeClock clock;
};

TEST_F(AnkiPackageImport, EachCardBecomesACardWithMarkupTopicAndMedia) {
  const AnkiImportOutcome outcome = Import(kPackage);
  // Stops here on a failed import, since the checks below read records that would not exist; the
  // status then tells why.
  ASSERT_TRUE(outcome.imported) << outcome.status;
  EXPECT_EQ(outcome.status, "5 Karten importiert");
  // Three records before the import and five new cards make eight.
  ASSERT_EQ(file.cards.RecordCount(), 8);
  // Expected sides in Windows-1252: \xDF is ß, \x84 and \x93 are the German opening quote and a
  // closing one. A literal is split after \xDF because the following e is a hex digit and would be
  // read as part of the escape.
  const struct {
    int record;
    std::string front;
    std::string back;
  } cards[] = {
      {3,
       kTopic + "<b>Stra\xDF"
                "e</b>",
       "street<br>road"},
      {4, kTopic + "Gr\xFC\xDF Gott & \x84Servus\x93", "<i>hello</i><br>\"hi\""},
      {5, kTopic + "Stern <img src=\"Picture\\stern.jpg\" border=\"0\">",
       "star <embed src=\"Sound\\fleur.wav\" width=\"353\" height=\"289\">"},
      {6, kTopic + "Fehlt", "missing"},
      {7, kTopic + "[...] ist die Hauptstadt von Deutschland",
       "Berlin ist die Hauptstadt von Deutschland<br>K\xE4se; Brot, Butter"},
  };
  for (const auto& card : cards) {
    EXPECT_EQ(Field(card.record, "Question"), card.front) << card.record;
    EXPECT_EQ(Field(card.record, "Answer"), card.back) << card.record;
    // IDs continue after the existing card 000001: record 3 gets 000002 and record 7 gets 000006.
    EXPECT_EQ(Field(card.record, "ID"), "00000" + std::to_string(card.record - 1));
  }
  // The end sentinel stays last; the five cards went in before it.
  EXPECT_EQ(Field(8, "ID"), "##");
  EXPECT_EQ(testing::TempDir::Read((dir.path() / "Picture" / "stern.jpg").string()),
            testing::TempDir::Read(std::string(KARTEO_SOURCE_EXAMPLES) + "/Picture/stern.jpg"));
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "Sound" / "fleur.wav"));
  EXPECT_EQ(outcome.report.mediaCopied, 2);
  // The missing file does not stop the import. It is listed in the report, and none of the card
  // texts above carries a tag for it.
  EXPECT_EQ(outcome.report.mediaMissing, std::vector<std::string>{"fehlt.jpg"});
  // The summary is UTF-8, so ü is the two bytes \xC3\xBC. Its first line equals the status, and a
  // count of one takes the singular "Mediendatei fehlt".
  EXPECT_EQ(outcome.report.Summary(),
            "5 Karten importiert\n2 Karten mit Lernstatistik \xC3\xBC"
            "bernommen\n2 "
            "Mediendateien kopiert\n1 Mediendatei fehlt:\n  fehlt.jpg");
  EXPECT_TRUE(file.changed);
}

TEST_F(AnkiPackageImport, TheReviewLogBecomesTheHistoryAndTheRetentionTime) {
  ASSERT_TRUE(Import(kPackage).imported);
  // Again, good, good: one interval between the two known answers.
  EXPECT_EQ(Field(3, "TimeRow"), History({1700090000, 1700000600, 1700000000}));
  // One letter for each time in TimeRow, newest first: w for a known answer, f for a failed one.
  // Good, good, again reads wwf, and the unused places up to 64 are f as well.
  EXPECT_EQ(Field(3, "YesNoRow"), "wwf" + std::string(61, 'f'));
  // The retention time is the gap between the two known answers: 1700090000 - 1700000600 = 89400
  // seconds, padded to nine digits.
  EXPECT_EQ(Field(3, "Score"), "000089400");
  EXPECT_EQ(Field(3, "TimeLearned"), "25");
  // Good, then again: not known at the last review.
  EXPECT_EQ(Field(4, "TimeRow"), History({1700086400, 1700000000}));
  EXPECT_EQ(Field(4, "YesNoRow"), "fw" + std::string(62, 'f'));
  // The newest answer is an f, so the earlier good answer counts for nothing and the score is
  // zero.
  EXPECT_EQ(Field(4, "Score"), "000000000");
  // No reviews: unworked, as any imported card.
  EXPECT_EQ(Field(5, "Score"), "000000060");
  // The position index sorts the new cards by their retention times at once.
  ASSERT_EQ(file.positionIndex.RecordCount(), 8);
  // Card 000003 is record 4, whose score of 0 is below the 60 of an unworked card and the 89400 of
  // record 3, so it comes first after the leading sentinel.
  EXPECT_EQ(FieldOf(file.positionIndex, 2, "ID"), "000003");
}

TEST_F(AnkiPackageImport, RefusedPackagesLeaveTheCardFileAndItsFoldersUnchanged) {
  // Begins with the signature of a zip entry but has no archive behind it, so looking at the first
  // bytes alone would not be enough to refuse it. The second file lacks even the signature.
  const std::string notZip = dir.Write("kaputt.apkg", "PK\x03\x04 no zip");
  const std::string text = dir.Write("liste.apkg", "Haus\thouse\n");
  for (const std::string& package : {notZip, text}) {
    const AnkiImportOutcome outcome = Import(package);
    EXPECT_FALSE(outcome.imported) << package;
    // Both files could be read and were refused for their content; unreadable is kept for a file
    // that cannot be opened, as with the missing one below.
    EXPECT_FALSE(outcome.unreadable) << package;
    EXPECT_EQ(outcome.status, "Die Datei ist kein Anki-Paket (kein Zip-Archiv)");
  }
  const AnkiImportOutcome missing = Import(dir.File("fehlt.apkg"));
  EXPECT_TRUE(missing.unreadable);
  EXPECT_EQ(missing.status, "Anki-Paket " + dir.File("fehlt.apkg") + " nicht lesbar");
  EXPECT_EQ(file.cards.RecordCount(), 3);
  // The media folder may only appear with a successful import, so a refusal must come before any
  // folder is made.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Picture"));
}

// Packs the bytes into one zstd frame. The buffer starts at the worst-case size and is then cut to
// the length that the compressor returns. Empty input still gives a frame of a few bytes.
std::string Compressed(const std::string& bytes) {
  std::string out(ZSTD_compressBound(bytes.size()), '\0');
  out.resize(ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 3));
  return out;
}

// Encodes one length-delimited protobuf field: a key byte (field number shifted by 3, wire type
// 2), a length byte and the value. Key and length take a single byte each, so the field must be at
// most 15 and the value at most 127 bytes. Field 1 with "fleur.wav" gives 0A 09 and the nine
// letters.
std::string ProtoString(int field, const std::string& value) {
  std::string out(1, static_cast<char>(field << 3 | 2));
  out += static_cast<char>(value.size());
  return out + value;
}

// Returns an entry unpacked: the stat supplies its uncompressed size, which sets the buffer that
// the read fills. The entry must be in the archive.
std::string EntryOf(zip_t* archive, const char* name) {
  zip_stat_t stat;
  zip_stat(archive, name, 0, &stat);
  std::string bytes(stat.size, '\0');
  zip_file_t* file = zip_fopen(archive, name, 0);
  zip_fread(file, bytes.data(), bytes.size());
  zip_fclose(file);
  return bytes;
}

// The fixture package written again, as recent Anki writes it (collection, media and the
// media list zstd-compressed, the list a protobuf message) or with a change to its database.
std::string Repacked(const TempDir& dir, bool recentForm, const char* change = nullptr) {
  int error = 0;
  zip_t* source = zip_open(kPackage.c_str(), ZIP_RDONLY, &error);
  std::string collection = EntryOf(source, "collection.anki2");
  std::string picture = EntryOf(source, "0");
  std::string sound = EntryOf(source, "1");
  std::string list = EntryOf(source, "media");
  // Closes the fixture without writing to it; the entries are already copied into strings.
  zip_discard(source);
  // SQLite needs a database file, so the collection goes to disk for the change and is read back
  // afterwards. The connection is closed before that, so the file is complete when read.
  if (change != nullptr) {
    const std::string database = dir.Write("collection.anki2", collection);
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, change, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    collection = TempDir::Read(database);
  }
  std::string name = "collection.anki2";
  if (recentForm) {
    name = "collection.anki21b";
    collection = Compressed(collection);
    picture = Compressed(picture);
    sound = Compressed(sound);
    // The outer field 1 repeats once per file and holds a message whose own field 1 is the name.
    // The position in the list is the entry name in the archive: Stern.JPG is entry 0, fleur.wav
    // entry 1.
    list = Compressed(ProtoString(1, ProtoString(1, "Stern.JPG")) +
                      ProtoString(1, ProtoString(1, "fleur.wav")));
  }
  const std::string path = dir.File("neu.apkg");
  zip_t* target = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // libzip does not copy these buffers and reads them only in zip_close, so the loop passes
  // pointers to strings that live until then instead of copies that would end with each round.
  for (const auto& [entry, bytes] :
       {std::pair{name.c_str(), &collection}, {"media", &list}, {"0", &picture}, {"1", &sound}}) {
    zip_file_add(target, entry, zip_source_buffer(target, bytes->data(), bytes->size(), 0),
                 ZIP_FL_OVERWRITE);
  }
  EXPECT_EQ(zip_close(target), 0);
  return path;
}

TEST_F(AnkiPackageImport, ReadsTheCompressedFormOfRecentPackages) {
  // The package is built in a folder of its own, so anything found beside the card file was put
  // there by the import.
  TempDir packages;
  const AnkiImportOutcome outcome = Import(Repacked(packages, true));
  ASSERT_TRUE(outcome.imported) << outcome.status;
  EXPECT_EQ(outcome.report.cardsAdded, 5);
  EXPECT_EQ(outcome.report.mediaCopied, 2);
  // The media list says Stern.JPG, yet the picture arrives as stern.jpg with its bytes unpacked.
  EXPECT_EQ(TempDir::Read((dir.path() / "Picture" / "stern.jpg").string()),
            TempDir::Read(std::string(KARTEO_SOURCE_EXAMPLES) + "/Picture/stern.jpg"));
  EXPECT_EQ(Field(3, "Score"), "000089400");
}

TEST_F(AnkiPackageImport, ACharacterWindows1252CannotHoldRefusesThePackageWhole) {
  TempDir packages;
  // The last note gets "x" as its front and U+041F, a Cyrillic letter, as its back; char(31) is
  // the byte between the fields of a note.
  const AnkiImportOutcome outcome = Import(Repacked(
      packages, false,
      "UPDATE notes SET flds = 'x' || char(31) || char(1055) WHERE id = (SELECT max(id) FROM "
      "notes)"));
  EXPECT_FALSE(outcome.imported);
  EXPECT_EQ(outcome.status,
            "Karte 5: Zeichen \xE2\x80\x9E\xD0\x9F\xE2\x80\x9C (U+041F) kann in einer Kartei "
            "nicht gespeichert werden");
  // The four cards before it could have been stored, but one unsuitable character keeps all five
  // out and leaves the changed flag and the folders alone.
  EXPECT_EQ(file.cards.RecordCount(), 3);
  EXPECT_FALSE(file.changed);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Picture"));
}

TEST_F(AnkiPackageImport, AReversedTemplateMakesACardWithTheSidesSwapped) {
  TempDir packages;
  // Appends a second template with the Back field as its question, the [#] in the path meaning the
  // end of the JSON array. The first note's card is then copied with ord 1, which selects that
  // template.
  const AnkiImportOutcome outcome = Import(Repacked(
      packages, false,
      "UPDATE col SET models = (SELECT json_insert(col.models, '$.\"' || key || '\".tmpls[#]', "
      "json_object('name', 'Reverse', 'ord', 1, 'qfmt', '{{Back}}')) FROM json_each(col.models));"
      "INSERT INTO cards SELECT id + 1, nid, did, 1, mod, usn, type, queue, due, ivl, factor, "
      "reps, lapses, left, odue, odid, flags, data FROM cards WHERE nid = (SELECT min(id) FROM "
      "notes)"));
  ASSERT_TRUE(outcome.imported) << outcome.status;
  EXPECT_EQ(outcome.report.cardsAdded, 6);
  EXPECT_EQ(Field(3, "Question"), kTopic +
                                      "<b>Stra\xDF"
                                      "e</b>");
  // The reversed card follows its original directly. The topic goes in front of whichever side is
  // the question, so it stands before "street" here and is absent from the answer.
  EXPECT_EQ(Field(4, "Question"), kTopic + "street<br>road");
  EXPECT_EQ(Field(4, "Answer"),
            "<b>Stra\xDF"
            "e</b>");
}

// A package of the newest schema (note types, fields, templates and decks in tables of their
// own), made from these statements.
std::string RecentSchemaPackage(const TempDir& dir, const char* statements) {
  const std::string database = dir.File("collection.anki21b");
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  // Creates the empty tables first, because the caller's statements only insert rows.
  EXPECT_EQ(sqlite3_exec(db,
                         "CREATE TABLE notetypes (id INTEGER PRIMARY KEY, name TEXT, config BLOB);"
                         "CREATE TABLE fields (ntid INTEGER, ord INTEGER, name TEXT, config BLOB);"
                         "CREATE TABLE templates (ntid INTEGER, ord INTEGER, name TEXT, config "
                         "BLOB);"
                         "CREATE TABLE decks (id INTEGER PRIMARY KEY, name TEXT);"
                         "CREATE TABLE notes (id INTEGER PRIMARY KEY, mid INTEGER, flds TEXT);"
                         "CREATE TABLE cards (id INTEGER PRIMARY KEY, nid INTEGER, did INTEGER, "
                         "ord INTEGER);"
                         "CREATE TABLE revlog (id INTEGER PRIMARY KEY, cid INTEGER, ease INTEGER, "
                         "time INTEGER);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const std::string collection = Compressed(TempDir::Read(database));
  // A protobuf message without fields is zero bytes long, so this is a valid media list that names
  // no file.
  const std::string list = Compressed("");
  const std::string path = dir.File("neu.colpkg");
  int error = 0;
  zip_t* target = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [entry, bytes] :
       {std::pair{"collection.anki21b", &collection}, {"media", &list}}) {
    zip_file_add(target, entry, zip_source_buffer(target, bytes->data(), bytes->size(), 0), 0);
  }
  EXPECT_EQ(zip_close(target), 0);
  return path;
}

TEST_F(AnkiPackageImport, ReadsTheNewestSchemaWithClozeNotesAndDeckLevels) {
  TempDir packages;
  // Note type 1 is a cloze type (kind 1 in its protobuf configuration: bytes 08 01), type 2 a
  // basic one whose fields are named in German; the deck's levels are apart by byte 31.
  const AnkiImportOutcome outcome = Import(RecentSchemaPackage(
      packages,
      "INSERT INTO notetypes VALUES (1, 'Cloze', x'0801'), (2, 'Einfach', x'');"
      "INSERT INTO fields VALUES (1, 0, 'Text', x''), (1, 1, 'Back Extra', x''),"
      " (2, 0, 'Notiz', x''), (2, 1, 'Vorderseite', x''), (2, 2, 'R\xC3\xBC"
      "ckseite', x'');"
      "INSERT INTO templates VALUES (1, 0, 'Cloze', x''), (2, 0, 'Karte 1', x'');"
      "INSERT INTO decks VALUES (1, 'Default'), (7, 'Sprachen' || char(31) || 'Latein');"
      "INSERT INTO notes VALUES (10, 1, 'Roma {{c1::aeterna}}' || char(31) || 'Extra'),"
      " (11, 2, 'egal' || char(31) || 'amo' || char(31) || 'ich liebe');"
      "INSERT INTO cards VALUES (100, 10, 7, 0), (101, 11, 1, 0);"
      "INSERT INTO revlog VALUES (1600000000000, 101, 3, 4000);"));
  ASSERT_TRUE(outcome.imported) << outcome.status;
  EXPECT_EQ(outcome.report.cardsAdded, 2);
  // The cloze c1 is hidden as [...] in the question and filled in for the answer, where the Back
  // Extra field follows. The byte 31 between deck levels becomes "::".
  EXPECT_EQ(Field(3, "Question"), "<topic=\"Sprachen::Latein\">Roma [...]");
  EXPECT_EQ(Field(3, "Answer"), "Roma aeterna<br>Extra");
  // The card's deck is Default, which gives no topic. The sides are found by the field names
  // Vorderseite and Rückseite: the first field, "egal", appears on neither.
  EXPECT_EQ(Field(4, "Question"), "amo");
  EXPECT_EQ(Field(4, "Answer"), "ich liebe");
  // A review's id is its time in milliseconds; the history keeps seconds, so 1600000000000 becomes
  // 1600000000.
  EXPECT_EQ(Field(4, "TimeRow"), History({1600000000}));
  // A single known answer has no earlier one to measure an interval from, and the score is 1,
  // apart from the 0 of a failed card and the 60 of an unworked one.
  EXPECT_EQ(Field(4, "Score"), "000000001");
}

TEST_F(AnkiPackageImport, AZipWithoutCollectionIsNoPackage) {
  TempDir packages;
  const std::string path = packages.File("leer.apkg");
  int error = 0;
  zip_t* target = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // Kept in a variable because libzip reads it only when the archive is closed.
  const std::string bytes = "{}";
  zip_file_add(target, "media", zip_source_buffer(target, bytes.data(), bytes.size(), 0), 0);
  ASSERT_EQ(zip_close(target), 0);
  const AnkiImportOutcome outcome = Import(path);
  EXPECT_FALSE(outcome.imported);
  EXPECT_FALSE(outcome.unreadable);
  // The archive itself opens, so the message names the missing collection and differs from the one
  // for a file that is no zip.
  EXPECT_EQ(outcome.status, "Die Datei ist kein Anki-Paket (keine Sammlung darin)");
}

}  // namespace
}  // namespace karteo
