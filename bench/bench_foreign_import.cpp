// SPDX-License-Identifier: GPL-3.0-or-later
// The imports of other programs' files. A tab-separated list of the 100,000 benchmark cards
// against the text card import of the same cards, each read from disk into an empty card
// file with the index rebuild (target: at most 1.5 times the text import); and an Anki package
// of 10,000 notes with ten reviews each (target: at most 2 seconds).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <zip.h>

#include <filesystem>
#include <string>

#include "card_table_builder.h"
#include "exchange/anki_package.h"
#include "exchange/card_export.h"
#include "exchange/exchange_files.h"
#include "exchange/list_import.h"
#include "exchange/text_import.h"
#include "fresh_card_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"
#include "storage/card_file.h"
#include "storage/card_file_open.h"
#include "storage/quiet_dialogs.h"
#include "support/card_file_builder.h"
#include "timing.h"

namespace {

using karteo::CardFile;
using Clock = karteo::bench::SteadyClock;
using karteo::bench::SecondsSince;

constexpr int kCards = 100000;
// These two must agree with the SQL in WritePackage, which has its own literals: n runs from 1 to
// 10000, and r from 0 to 9, which makes ten reviews. Changing only the constants makes the count
// check in BM_ImportAnkiPackage abort.
constexpr int kNotes = 10000;
constexpr int kReviewsPerNote = 10;

struct ForeignFiles {
  std::filesystem::path directory;
  std::string emptyCardFile;

  // The files are built on the first call and shared by both benchmarks, which call this before
  // their loops so that the setup is not timed. The directory is removed at normal program exit;
  // std::abort runs no destructors and leaves it behind.
  static const ForeignFiles& Get() {
    static const ForeignFiles files;
    return files;
  }
  std::string File(const std::string& name) const { return (directory / name).string(); }

 private:
  ForeignFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "karteo-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the directory name is valid only after
    // this call. File() depends on it, so this has to come before anything is written.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    directory = pattern;
    CardFile cards;
    karteo::bench::CardTableBuilder().Build(cards.cards, kCards);
    const karteo::ExportOutcome text = karteo::ExportTextCards(cards.cards, '\xA4', '|');
    const karteo::ExportOutcome list = karteo::ExportTabSeparated(cards.cards, false);
    // Both lists must hold the full number of cards, or the two imports would be compared on
    // different amounts of work.
    if (text.cardsWritten != kCards || list.cardsWritten != kCards) std::abort();
    if (!karteo::WriteFileSafely(File("karten.txt"), text.fileBytes) ||
        !karteo::WriteFileSafely(File("karten.tsv"), list.fileBytes)) {
      std::abort();
    }
    WritePackage();
    emptyCardFile = karteo::testing::CardFileBuilder().Write(directory.string(), "leer");
    // OpenEmpty passes this copy along with the working file's path, so it must stay as empty as
    // it is here.
    std::filesystem::copy_file(emptyCardFile, File("leer.orig"));
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~ForeignFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }

  // The fixture's collection (written by anki-apkg-export) emptied and filled with the notes,
  // their cards and reviews, zipped as a package.
  void WritePackage() const {
    const std::string database = File("collection.anki2");
    zip_t* fixture = nullptr;
    int error = 0;
    fixture = zip_open(KARTEO_EXCHANGE_FIXTURES "/anki_deck.apkg", ZIP_RDONLY, &error);
    if (fixture == nullptr) std::abort();
    zip_stat_t stat;
    zip_stat(fixture, "collection.anki2", 0, &stat);
    // The entry's uncompressed size from zip_stat sets the buffer length, as zip_fread fills
    // memory that already exists.
    std::string bytes(stat.size, '\0');
    zip_file_t* entry = zip_fopen(fixture, "collection.anki2", 0);
    zip_fread(entry, bytes.data(), bytes.size());
    zip_fclose(entry);
    zip_discard(fixture);
    if (!karteo::WriteFileSafely(database, bytes)) std::abort();
    sqlite3* db = nullptr;
    if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) std::abort();
    // The temporary table saves the fixture's note type and deck IDs before the deletes, because
    // the new notes and cards refer to them. char(31) separates the two fields of a note. Note i =
    // 1 gets ID 1000001 and its card 6000001; its reviews start at 1600006000001 and follow one
    // day (86400000 ms) apart, with ease 2, 3, 4, 1 and so on. Card IDs span only 10000, far less
    // than a day in milliseconds, so no two review IDs collide. One transaction spares a commit
    // per statement.
    const char* fill =
        "BEGIN;"
        "CREATE TEMP TABLE model AS SELECT mid, (SELECT did FROM cards LIMIT 1) AS did "
        "FROM notes LIMIT 1;"
        "DELETE FROM notes; DELETE FROM cards; DELETE FROM revlog;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
        "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
        "SELECT 1000000 + i, 'g' || i, (SELECT mid FROM model), 0, -1, '', "
        "'<b>Wort ' || i || '</b> &amp; mehr<div>Zeile</div>' || char(31) || 'Antwort ' || i || "
        "'<br>mit <i>Text</i>', 'Wort', 0, 0, '' FROM n;"
        "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, "
        "lapses, left, odue, odid, flags, data) SELECT id + 5000000, id, (SELECT did FROM model), "
        "0, 0, -1, 2, 2, 0, 1, 2500, 10, 0, 0, 0, 0, 0, '' FROM notes;"
        "WITH RECURSIVE r(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM r WHERE k < 9) "
        "INSERT INTO revlog (id, cid, usn, ease, ivl, lastIvl, factor, time, type) "
        "SELECT 1600000000000 + k * 86400000 + c.id, c.id, -1, 1 + (c.id + k) % 4, 1, 0, 2500, "
        "6000, 1 FROM cards AS c, r;"
        "COMMIT;";
    if (sqlite3_exec(db, fill, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    // The database is closed before it is packed, so the package is made from a finished file.
    sqlite3_close(db);
    zip_t* package = zip_open(File("deck.apkg").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_file_add(package, "collection.anki2", zip_source_file(package, database.c_str(), 0, -1), 0);
    // An empty JSON object: the package lists no media files. libzip does not copy the buffer, so
    // it must live until zip_close; the final 0 of zip_source_buffer leaves its ownership here.
    static const std::string media = "{}";
    zip_file_add(package, "media", zip_source_buffer(package, media.data(), media.size(), 0), 0);
    // libzip reads its sources and writes the archive only now, so the database file has to exist
    // up to this point.
    if (zip_close(package) != 0) std::abort();
  }
};

// Each round imports into the empty card file anew.
CardFile OpenEmpty(const ForeignFiles& files, karteo::QuietDialogs& dialogs) {
  return karteo::bench::OpenFreshCopy(files.File("leer.orig"), files.emptyCardFile, dialogs);
}

// Both imports run in every round, so a slow spell of the machine tends to affect both sums. Only
// the list import is reported as the iteration time; the text import serves as the yardstick.
void BM_ImportTabSeparatedAgainstTextCards(benchmark::State& state) {
  const ForeignFiles& files = ForeignFiles::Get();
  karteo::QuietDialogs dialogs;
  karteo::SystemRandom random;
  karteo::SystemClock clock;
  double text = 0;
  double list = 0;
  for (auto _ : state) {
    CardFile textFile = OpenEmpty(files, dialogs);
    Clock::time_point start = Clock::now();
    const std::optional<std::string> cards = karteo::ReadTextFile(files.File("karten.txt"));
    if (!cards ||
        karteo::ImportTextCards(textFile, *cards, {}, dialogs, random, clock).cardsImported !=
            kCards) {
      std::abort();
    }
    text += SecondsSince(start);
    // The list import gets an empty card file of its own, so it does not meet the cards the text
    // import has just added. Opening it happens before the clock restarts.
    CardFile listFile = OpenEmpty(files, dialogs);
    start = Clock::now();
    const std::optional<std::string> bytes = karteo::ReadWholeFile(files.File("karten.tsv"));
    if (!bytes || karteo::ImportListFile(listFile, *bytes, karteo::ImportKind::kTabSeparated, {},
                                         dialogs, random, clock)
                          .report.cardsAdded != kCards) {
      std::abort();
    }
    const double seconds = SecondsSince(start);
    list += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["text_import_ms"] = 1000 * text / static_cast<double>(state.iterations());
  // Both sums cover the same rounds, so their ratio needs no division by iterations: 4 s of text
  // import and 5 s of list import give 1.25.
  state.counters["tsv_vs_text_import"] = list / text;
}
// Manual time is needed because the loop also opens card files and runs the text import, which
// would otherwise count.
BENCHMARK(BM_ImportTabSeparatedAgainstTextCards)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_ImportAnkiPackage(benchmark::State& state) {
  const ForeignFiles& files = ForeignFiles::Get();
  karteo::QuietDialogs dialogs;
  karteo::SystemRandom random;
  karteo::SystemClock clock;
  for (auto _ : state) {
    CardFile cardFile = OpenEmpty(files, dialogs);
    const Clock::time_point start = Clock::now();
    const karteo::AnkiImportOutcome outcome =
        karteo::ImportAnkiPackage(cardFile, files.File("deck.apkg"), dialogs, random, clock);
    // Every note must yield one card and one history, so an import that skipped notes or reviews
    // cannot pass as a fast one.
    if (outcome.report.cardsAdded != kNotes || outcome.report.histories != kNotes) std::abort();
    state.SetIterationTime(SecondsSince(start));
  }
  // A fixed figure for the size of the job, 10000 * 10 = 100000 reviews, not a count taken from
  // the import.
  state.counters["reviews"] = kNotes * kReviewsPerNote;
}
BENCHMARK(BM_ImportAnkiPackage)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
