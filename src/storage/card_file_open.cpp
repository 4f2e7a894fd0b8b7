// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_open.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/settings_report.h"
#include "storage/card_file_history.h"
#include "storage/card_file_load.h"
#include "storage/card_file_save.h"
#include "storage/card_file_scan.h"
#include "storage/card_file_settings.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"
#include "storage/numeric_field.h"

namespace karteo {
namespace {

// Smallest index files that can hold a table with its column line and both sentinels.
constexpr std::uint64_t kSmallestPositionIndex = 46;
constexpr std::uint64_t kSmallestLinkIndex = 31;
// How far the order of the link index is checked from either end.
constexpr int kOrderCheckSteps = 22;
// IDs that LinkOrderHolds takes for the two sentinels: the forward walk stops at the end key, the
// backward walk at the start key. The end key is also the bound that the backward walk starts
// from, so card IDs have to stay below it.
constexpr std::int64_t kLinkStartKey = -1;
constexpr std::int64_t kLinkEndKey = 999999;

constexpr std::string_view kIndexLoadError = "\nIndexfehler,\nversuche Neuaufbau.";

// Turns card table bytes into UTF-8 so that a finding is in one encoding throughout; the quotes
// keep an empty or blank ID visible in the message.
std::string Quoted(std::string_view bytes) {
  std::string quoted(1, '"');
  quoted.append(Cp1252ToUtf8(bytes));
  quoted.push_back('"');
  return quoted;
}

// How an index file is found before loading: its size, or why it is not used.
struct IndexFile {
  // Stays 0 when the file cannot be read, but holds the real size of a file that is too small.
  // LoadCardFile copies the link index's size into the card file even when the index is not
  // usable.
  std::uint64_t size = 0;
  bool usable = false;
};

// Judges the file by its size alone, before anything is loaded, and adds a finding for each reason
// not to use it. A link index of 30 bytes, for example, comes back as size 30 and not usable,
// because 31 are required.
IndexFile InspectIndexFile(const std::string& path, std::uint64_t smallest, std::string_view what,
                           std::vector<std::string>& findings) {
  const std::optional<std::uint64_t> size = ReadableFileSize(path);
  if (!size) {
    findings.push_back(std::string(what) + " " + path + " fehlt oder kann nicht geöffnet werden");
    return {};
  }
  if (*size < smallest) {
    findings.push_back(std::string(what) + " " + path + " hat nur " + std::to_string(*size) +
                       " Bytes (mindestens " + std::to_string(smallest) + " nötig)");
    return {*size, false};
  }
  return {*size, true};
}

// Unlike PrepareCardTable, this adds no columns. It has to run before LoadIndex, so that the table
// is empty and has its separator when the file is read.
void PrepareIndex(TTbo2& index) {
  index.Clear();
  index.Separator = kCardFileSeparator;
}

// Loads an index table under the progress window; a failed load is reported.
bool LoadIndex(TTbo2& index, const std::string& path, std::uint64_t size, std::string_view step,
               std::string_view captionLabel, Dialogs& dialogs) {
  Progress& progress = dialogs.ProgressWindow();
  progress.SetStep(step, colours::kBlue);
  progress.SetStatus(path);
  progress.SetCaption(std::string(captionLabel) + std::to_string(size) + " Bytes");
  progress.SetRange(1, static_cast<long>(size));
  ProgressCounter counter{0, true, &progress};
  bool loaded = false;
  try {
    loaded = index.Load(path, &counter);
  } catch (const std::exception&) {
    // An exception counts as an ordinary failed load. The table may then hold part of the file, so
    // the caller must leave its valid flag false.
    loaded = false;
  }
  if (!loaded) dialogs.Message(kIndexLoadError, 20);
  return loaded;
}

// Both counts include the two sentinels, so a card table with 10 cards needs an index of 12
// records.
bool SameRecordCount(const TTbo2& index, int cardRecords, std::string_view what,
                     std::vector<std::string>& findings) {
  if (index.RecordCount() == cardRecords) return true;
  findings.push_back(std::string(what) + " hat " + std::to_string(index.RecordCount()) +
                     " Datensätze, die Kartentabelle " + std::to_string(cardRecords));
  return false;
}

// A position index record is paired with its card when the card table record that its
// BoxPos names carries the same ID.
bool PairHolds(const TTbo2& index, int record, const TTbo2& cards,
               std::vector<std::string>& findings) {
  const std::string_view id = index.ValueAt(index.FieldIndex(card_column::kId), record);
  const std::int64_t boxPos = NumericValue(index.ValueAt(index.FieldIndex("BoxPos"), record));
  const std::string prefix = "Lernindex-Datensatz " + std::to_string(record);
  // Records count from 1, and this range check has to come before the ValueAt call that uses
  // boxPos as a record number. Position 1 and the last position, the sentinels, pass here; the ID
  // comparison below then decides.
  if (boxPos < 1 || boxPos > cards.RecordCount()) {
    findings.push_back(prefix + " nennt den Datensatz " + std::to_string(boxPos) +
                       " der Kartentabelle, den es nicht gibt");
    return false;
  }
  const std::string_view cardId =
      cards.ValueAt(cards.FieldIndex(card_column::kId), static_cast<int>(boxPos));
  // The IDs are compared as text, not as numbers: "7" and "07" would not be a pair.
  if (cardId == id) return true;
  findings.push_back(prefix + " nennt den Datensatz " + std::to_string(boxPos) +
                     " der Kartentabelle mit der Nummer " + Quoted(id) + ", der aber die Nummer " +
                     Quoted(cardId) + " hat");
  return false;
}

// A card table of only its sentinels has nothing to pair or order: its indexes are right
// when they hold only their own sentinels (opening gives them exactly that otherwise).
bool EmptyIndexValid(bool empty, std::string_view what, std::vector<std::string>& findings) {
  if (!empty) findings.push_back(std::string(what) + " enthält mehr als seine zwei Endmarken");
  return empty;
}

// The order checks read only the records between the sentinels, and later insertions and
// lookups rely on the sentinels bounding every key: a damaged one needs a rebuild.
bool SentinelsIntact(const std::string& fault, std::string_view what,
                     std::vector<std::string>& findings) {
  if (!fault.empty()) findings.push_back(std::string(what) + " " + fault);
  return fault.empty();
}

// The checks run from cheap to specific, and each relies on the one before: equal counts and
// intact sentinels make record 2 and the last but one the first and last cards. Only these two are
// paired with the card table; the records between them are not looked at.
bool PositionIndexValid(const TTbo2& index, const TTbo2& cards,
                        std::vector<std::string>& findings) {
  if (cards.RecordCount() < 3) {
    return EmptyIndexValid(IsEmptyPositionIndex(index), "Lernindex", findings);
  }
  if (!SameRecordCount(index, cards.RecordCount(), "Lernindex", findings)) return false;
  if (!SentinelsIntact(PositionIndexSentinelFault(index), "Lernindex", findings)) {
    return false;
  }
  // With 3 cards there are 5 records, so records 2 and 4 are checked. With a single card both
  // calls look at record 2.
  return PairHolds(index, 2, cards, findings) &&
         PairHolds(index, index.RecordCount() - 1, cards, findings);
}

// The link index is checked for ascending IDs over the first and the last records only.
bool LinkOrderHolds(const TTbo2& index, std::vector<std::string>& findings) {
  const int idColumn = index.FieldIndex(card_column::kId);
  const int count = index.RecordCount();
  // Starting from 0 makes the first ID at least 1. Equal neighbours fail as well: with the IDs 1,
  // 2, 5, 5 in records 2 to 5, record 5 is reported because 5 is not greater than 5.
  std::int64_t previous = 0;
  for (int record = 2, step = 0; step < kOrderCheckSteps && record <= count; ++record, ++step) {
    const std::int64_t id = NumericValue(index.ValueAt(idColumn, record));
    if (id == kLinkEndKey) break;
    if (id <= previous) {
      findings.push_back("Linkindex-Datensatz " + std::to_string(record) + " hat die Nummer " +
                         std::to_string(id) + ", nicht größer als die Nummer " +
                         std::to_string(previous) + " davor");
      return false;
    }
    previous = id;
  }
  previous = kLinkEndKey;
  // Starts one before the end sentinel. Forward covers records 2 to 23 and backward the last 22
  // before the end sentinel, so up to 43 cards (45 records) the walks share at least one record
  // and the whole order is checked; in longer indexes the middle is skipped.
  for (int record = count - 1, step = 0; step < kOrderCheckSteps && record >= 1; --record, ++step) {
    const std::int64_t id = NumericValue(index.ValueAt(idColumn, record));
    if (id == kLinkStartKey) break;
    if (id >= previous) {
      findings.push_back("Linkindex-Datensatz " + std::to_string(record) + " hat die Nummer " +
                         std::to_string(id) + ", nicht kleiner als die Nummer " +
                         std::to_string(previous) + " danach");
      return false;
    }
    previous = id;
  }
  return true;
}

// Every link lookup goes through BoxPos; one that names no card would make that card
// unreachable, wherever it lies in the index.
bool LinkRecordsWithinCardTable(const TTbo2& index, int cardRecords,
                                std::vector<std::string>& findings) {
  // Unlike the order check, this visits each record between the sentinels. It tests only that
  // BoxPos lies on a card, not that the card there carries the same ID.
  const int boxPosColumn = index.FieldIndex("BoxPos");
  for (int record = 2; record < index.RecordCount(); ++record) {
    const std::int64_t boxPos = NumericValue(index.ValueAt(boxPosColumn, record));
    // Positions 1 and cardRecords are the card table's sentinels and therefore no valid targets:
    // with 5 records, only 2 to 4 pass.
    if (boxPos < 2 || boxPos >= cardRecords) {
      findings.push_back("Linkindex-Datensatz " + std::to_string(record) + " nennt den Datensatz " +
                         std::to_string(boxPos) + " der Kartentabelle, der keine Karte ist");
      return false;
    }
  }
  return true;
}

// The first failing check ends the validation, so one call adds at most one finding. A true result
// is not yet final when there are cards: LoadCardFile still compares the last ID with the highest
// card ID after its scan.
bool LinkIndexValid(const TTbo2& index, int cardRecords, std::vector<std::string>& findings) {
  if (cardRecords < 3) return EmptyIndexValid(IsEmptyLinkIndex(index), "Linkindex", findings);
  if (!SameRecordCount(index, cardRecords, "Linkindex", findings)) return false;
  return SentinelsIntact(LinkIndexSentinelFault(index), "Linkindex", findings) &&
         LinkOrderHolds(index, findings) &&
         LinkRecordsWithinCardTable(index, cardRecords, findings);
}

// Catches an index that is well ordered and in range but belongs to another state of the cards,
// for instance one ending with ID 41 when the highest card ID is 42. The last card's record is the
// one before the end sentinel.
bool LastLinkMatchesHighestId(const TTbo2& index, int cardRecords, long highestCardId,
                              std::vector<std::string>& findings) {
  const std::int64_t lastId =
      NumericValue(index.ValueAt(index.FieldIndex(card_column::kId), index.RecordCount() - 1));
  if (lastId == highestCardId && index.RecordCount() == cardRecords) return true;
  findings.push_back("Linkindex endet mit der Kartennummer " + std::to_string(lastId) +
                     ", die höchste Kartennummer ist " + std::to_string(highestCardId));
  return false;
}

// Shows the message and also returns it in the result, so that a caller can pass on the same text
// that the dialog received.
CardFileLoad Refuse(Dialogs& dialogs, std::string_view message) {
  dialogs.Message(message, 0);
  CardFileLoad load;
  load.refused = true;
  load.refusal = std::string(message);
  return load;
}

}  // namespace

// Accepts the extension only in all lower or all upper case; "Bio.Tbo" gives nothing. The
// companion files get lower-case extensions in either case: "/k/Bio.TBO" leads to "/k/Bio.row",
// "/k/Bio.idt" and "/k/Bio.ini".
std::optional<CardFilePaths> CardFilePathsFor(const std::string& cardTablePath) {
  const std::filesystem::path path(cardTablePath);
  const std::string extension = path.extension().string();
  if (extension != ".tbo" && extension != ".TBO") return std::nullopt;
  const std::string base = cardTablePath.substr(0, cardTablePath.size() - extension.size());
  return CardFilePaths{cardTablePath, DirectoryOf(cardTablePath), base + ".row", base + ".idt",
                       base + ".ini"};
}

CardFileLoad LoadCardFile(CardFile& cardFile, const std::string& cardTablePath, Dialogs& dialogs,
                          Random& random, const Clock& clock) {
  const std::optional<CardFilePaths> paths = CardFilePathsFor(cardTablePath);
  if (!paths) return Refuse(dialogs, cardTablePath);
  const CardTableFile cardTableFile = InspectCardTableFile(paths->cardTable);
  // Both refusals come before the first assignment to cardFile, so a refused path leaves the card
  // file that is open as it was. New checks that can refuse belong above this point too.
  if (!cardTableFile.refusal.empty()) return Refuse(dialogs, cardTableFile.refusal);

  cardFile.cardTablePath = paths->cardTable;
  cardFile.directory = paths->directory;
  cardFile.positionIndexPath = paths->positionIndex;
  cardFile.linkIndexPath = paths->linkIndex;
  cardFile.settingsPath = paths->settings;

  CardFileLoad load;
  const IndexFile positionFile =
      InspectIndexFile(paths->positionIndex, kSmallestPositionIndex, "Lernindex", load.findings);
  const IndexFile linkFile =
      InspectIndexFile(paths->linkIndex, kSmallestLinkIndex, "Linkindex", load.findings);
  cardFile.linkIndexFileSize = linkFile.size;

  PrepareCardTable(cardFile.cards);
  // An index whose file is not usable is not cleared here and still holds its earlier records. Its
  // valid flag stays false, which makes OpenCardFile build it anew; other callers must look at the
  // flag before using the table.
  if (positionFile.usable) PrepareIndex(cardFile.positionIndex);
  if (linkFile.usable) PrepareIndex(cardFile.linkIndex);

  Progress& progress = dialogs.ProgressWindow();
  // The card table is loaded before the indexes because their validation compares them with its
  // records. A failed load does not end the call: what was read stays, n counts it, and
  // cardTableLoaded carries the failure to the caller.
  load.cardTableLoaded =
      LoadCardTable(cardFile.cards, paths->cardTable, cardTableFile.size, dialogs);
  if (!load.cardTableLoaded) {
    load.findings.push_back("Die Kartentabelle konnte nicht vollständig geladen werden");
  }
  const int n = cardFile.cards.RecordCount();
  // Three records are the fewest that include a card: start sentinel, one card, end sentinel.
  if (n >= 3) cardFile.cards.GoTo(1);

  if (positionFile.usable) {
    if (LoadIndex(cardFile.positionIndex, paths->positionIndex, positionFile.size,
                  "Indextabelle laden", "Indexdateigröße: ", dialogs)) {
      load.positionIndexValid =
          PositionIndexValid(cardFile.positionIndex, cardFile.cards, load.findings);
    } else {
      load.findings.push_back("Lernindex konnte nicht geladen werden");
    }
  }
  if (linkFile.usable) {
    if (LoadIndex(cardFile.linkIndex, paths->linkIndex, linkFile.size, "Linkindextabelle laden",
                  "LinkIndexdateigröße: ", dialogs)) {
      load.linkIndexValid = LinkIndexValid(cardFile.linkIndex, n, load.findings);
    } else {
      load.findings.push_back("Linkindex konnte nicht geladen werden");
    }
  }

  // The scan has to precede the comparison below, which reads highestCardId; compared earlier, the
  // index would be measured against the value from before this load.
  ScanCardTable(cardFile, progress, random, clock);
  if (load.linkIndexValid && n >= 3) {
    load.linkIndexValid =
        LastLinkMatchesHighestId(cardFile.linkIndex, n, cardFile.highestCardId, load.findings);
  }
  cardFile.averageCardSize = AverageCardSize(cardTableFile.size, n);

  progress.Close();
  cardFile.open = true;
  cardFile.changed = false;
  return load;
}

// Loads first and repairs afterwards: LoadCardFile only reports whether each index is valid, and
// the rebuild, the history entry and the card file's settings follow here. A refused file returns
// before any of these steps, with the outcome at its defaults.
OpenOutcome OpenCardFile(CardFile& cardFile, const std::string& cardTablePath, Dialogs& dialogs,
                         Random& random, const Clock& clock) {
  const CardFileLoad load = LoadCardFile(cardFile, cardTablePath, dialogs, random, clock);
  OpenOutcome outcome;
  if (load.refused) return outcome;
  outcome.opened = true;
  // A save that was killed half-way left its temporary file; nothing else will ever take it.
  // A card table that is a link to the learner's own file is saved beside that file.
  RemoveStaleTemporaryFiles(
      OwnedLinkTargetOf(cardFile.cardTablePath).value_or(cardFile.cardTablePath));
  for (const std::string* path :
       {&cardFile.positionIndexPath, &cardFile.linkIndexPath, &cardFile.settingsPath}) {
    RemoveStaleTemporaryFiles(*path);
  }

  // One invalid index is enough to rebuild both when there is at least one card. Below three
  // records each index is treated separately and a valid one is kept.
  if (!load.positionIndexValid || !load.linkIndexValid) {
    if (cardFile.cards.RecordCount() >= 3) {
      RebuildIndexes(cardFile, dialogs);
      outcome.indexesRebuilt = true;
    } else {
      // Too few records for a rebuild: an unusable index holds just its two sentinels, never
      // the previous card file's entries.
      if (!load.positionIndexValid) BuildPositionIndex(cardFile, dialogs);
      if (!load.linkIndexValid) BuildLinkIndex(cardFile, dialogs);
    }
  }

  outcome.fileBoxText = WithoutExtension(cardFile.cardTablePath);
  // Without a program settings path there is no history to update, and opening goes on.
  if (!cardFile.programSettingsPath.empty()) {
    IniFile programSettings(cardFile.programSettingsPath);
    programSettings.HoldWrites();
    // Stays false when the history already names this path in any ASCII letter case; that entry
    // then keeps its place instead of moving to the front.
    outcome.historyChanged = RememberCardFile(programSettings, outcome.fileBoxText);
    SaveSettings(programSettings, dialogs);
  }
  TellWhenTooLarge(IniFile(cardFile.settingsPath), dialogs);
  if (!ApplyCardFileSettings(cardFile)) {
    // errno still has to be the one left by ApplyCardFileSettings, so no other call may come
    // between the two. The failure is only reported; the card file stays open.
    dialogs.Message(SettingsNotSavedText(cardFile.settingsPath, errno), 40);
  }
  return outcome;
}

// True means that saving was started, not that it succeeded, since no result is looked at here.
// False covers both an unchanged card file and a "no" to the question.
bool OfferToSaveFirst(CardFile& cardFile, Dialogs& dialogs, const std::function<void()>& save) {
  if (!cardFile.changed) return false;
  if (!dialogs.YesNo("\nAktuelle Kartei\nzuerst speichern?", 0)) return false;
  if (save) {
    save();
  } else {
    SaveCardFile(cardFile, dialogs);
  }
  return true;
}

// Only notes the request; nothing is opened here. A second request before TakeDirectOpenPath
// replaces the first path.
void RequestDirectOpen(CardFile& cardFile, const std::string& cardTablePath) {
  cardFile.directOpen = true;
  cardFile.directOpenPath = cardTablePath;
}

// Hands out a request once: the flag is cleared and the path emptied, so the next call returns
// nothing. The flag alone decides, so a request with an empty path is still delivered.
std::optional<std::string> TakeDirectOpenPath(CardFile& cardFile) {
  if (!cardFile.directOpen) return std::nullopt;
  cardFile.directOpen = false;
  return std::exchange(cardFile.directOpenPath, std::string());
}

}  // namespace karteo
