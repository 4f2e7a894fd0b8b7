// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/anki_collection.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "exchange/anki_markup.h"

namespace karteo {
namespace {

// The note type fields that name the sides, in English and German Anki.
constexpr std::string_view kFrontNames[] = {"Front", "Vorderseite"};
// The literal is split because a hex escape takes in every hex digit that follows: "\xBC" directly
// before "ckseite" would read the "c" as part of the number.
constexpr std::string_view kBackNames[] = {"Back",
                                           "R\xC3\xBC"
                                           "ckseite"};
// Anki's own deck for cards put nowhere else; it names no topic.
constexpr long long kDefaultDeck = 1;
// A protobuf wire type: a varint, a length-delimited value.
constexpr unsigned kVarint = 0;
// Strings, bytes and nested messages all have this type.
constexpr unsigned kLengthDelimited = 2;

// sqlite3_close refuses while statements are open, so each Statement must be destroyed before its
// Database. Declaring the Database first does that, since locals are destroyed in reverse order.
struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementCloser {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Gives null when the SQL can't be compiled, for example because a table or column is missing.
// Callers then skip that part or give up.
Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
  return Statement(statement);
}

// SQL NULL becomes an empty string. The length comes from SQLite and not from a terminating zero,
// so the protobuf blobs that are also read through here keep their zero bytes. The text is fetched
// first, so that the byte count belongs to that form of the value.
std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text == nullptr
             ? std::string()
             : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// One field of a protobuf message: its number and, by its wire type, its varint or its bytes.
struct ProtoField {
  unsigned number = 0;
  unsigned wireType = 0;
  std::uint64_t varint = 0;
  // A view into the message given to ProtoFields, not a copy.
  std::string_view bytes;
};

// Takes the number off the front of data, seven bits a byte with the lowest first; a set top bit
// means that more follows. The bytes AC 02 give 44 + (2 << 7) = 300. False when the data ends
// inside a number or after ten bytes without an end; those bytes are used up all the same.
bool ReadVarint(std::string_view& data, std::uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 64 && !data.empty(); shift += 7) {
    const auto byte = static_cast<unsigned char>(data.front());
    data.remove_prefix(1);
    value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

// The fields of a protobuf message in order; a malformed rest is left out.
std::vector<ProtoField> ProtoFields(std::string_view data) {
  std::vector<ProtoField> fields;
  while (!data.empty()) {
    std::uint64_t key = 0;
    if (!ReadVarint(data, key)) break;
    ProtoField field;
    // The low three bits are the wire type, the rest is the field number: key 0x0A gives field 1
    // with type 2.
    field.number = static_cast<unsigned>(key >> 3);
    field.wireType = static_cast<unsigned>(key & 7);
    if (field.wireType == kVarint) {
      if (!ReadVarint(data, field.varint)) break;
    } else if (field.wireType == kLengthDelimited) {
      std::uint64_t length = 0;
      // The length is checked against what is left before it is used, so a false length ends the
      // reading instead of cutting the value short.
      if (!ReadVarint(data, length) || length > data.size()) break;
      field.bytes = data.substr(0, length);
      data.remove_prefix(length);
    } else if (field.wireType == 5 && data.size() >= 4) {
      // Fixed four-byte values, and the eight-byte ones below, are stepped over. The field is
      // still listed, with its number and type but no value.
      data.remove_prefix(4);
    } else if (field.wireType == 1 && data.size() >= 8) {
      data.remove_prefix(8);
    } else {
      // An unknown type has no known length, so the next field can't be found; the fields read so
      // far are still returned.
      break;
    }
    fields.push_back(field);
  }
  return fields;
}

struct NoteType {
  std::vector<std::string> fieldNames;
  std::vector<std::string> questionFormats;  // by template number
  bool cloze = false;
};

// Goes through the fields in note type order and returns the first whose name is in the list; the
// comparison is exact, including case. The fallback is returned unchecked, even if the note type
// has fewer fields.
int FieldNamed(const NoteType& type, std::span<const std::string_view> names, int fallback) {
  for (std::size_t i = 0; i < type.fieldNames.size(); ++i) {
    for (const std::string_view name : names) {
      if (type.fieldNames[i] == name) return static_cast<int>(i);
    }
  }
  return fallback;
}

bool HasTable(sqlite3* db, const char* name) {
  const Statement statement =
      Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  if (!statement) return false;
  // SQLITE_STATIC makes no copy, which is enough because name outlives the statement.
  sqlite3_bind_text(statement.get(), 1, name, -1, SQLITE_STATIC);
  return sqlite3_step(statement.get()) == SQLITE_ROW;
}

// The older schema keeps note types and decks as JSON in the one row of col.
void ReadJsonSchema(sqlite3* db, std::map<long long, NoteType>& types,
                    std::map<long long, std::string>& decks) {
  // Gives one row for each field of each note type. JSON keys are text, so they are cast to match
  // the numeric ids in the notes table. Sorting by ord puts each name at the index of its field.
  // If this query can't be prepared, the two below still run.
  if (const Statement fields =
          Prepare(db,
                  "SELECT CAST(m.key AS INTEGER), json_extract(m.value, '$.type'), "
                  "json_extract(f.value, '$.name') FROM col, json_each(col.models) AS m, "
                  "json_each(m.value, '$.flds') AS f ORDER BY 1, json_extract(f.value, '$.ord')")) {
    while (sqlite3_step(fields.get()) == SQLITE_ROW) {
      // The first row of a note type creates its entry; the kind is repeated in every row and
      // simply set again.
      NoteType& type = types[sqlite3_column_int64(fields.get(), 0)];
      type.cloze = sqlite3_column_int(fields.get(), 1) == 1;
      type.fieldNames.push_back(Text(fields.get(), 2));
    }
  }
  if (const Statement templates =
          Prepare(db,
                  "SELECT CAST(m.key AS INTEGER), json_extract(t.value, '$.qfmt') FROM col, "
                  "json_each(col.models) AS m, json_each(m.value, '$.tmpls') AS t "
                  "ORDER BY 1, json_extract(t.value, '$.ord')")) {
    while (sqlite3_step(templates.get()) == SQLITE_ROW) {
      // A missing format arrives as an empty string and is still added, so the later formats keep
      // their places.
      types[sqlite3_column_int64(templates.get(), 0)].questionFormats.push_back(
          Text(templates.get(), 1));
    }
  }
  if (const Statement deckRows =
          Prepare(db,
                  "SELECT CAST(d.key AS INTEGER), json_extract(d.value, '$.name') FROM col, "
                  "json_each(col.decks) AS d")) {
    while (sqlite3_step(deckRows.get()) == SQLITE_ROW) {
      decks[sqlite3_column_int64(deckRows.get(), 0)] = Text(deckRows.get(), 1);
    }
  }
}

// The newer schema has tables of their own; the kind of a note type (1 = cloze) and a
// template's question format are fields 1 of their protobuf configurations.
void ReadTableSchema(sqlite3* db, std::map<long long, NoteType>& types,
                     std::map<long long, std::string>& decks) {
  // Sorting by ord matters: the position in fieldNames is later used as an index into the note's
  // fields.
  if (const Statement fields = Prepare(db, "SELECT ntid, name FROM fields ORDER BY ntid, ord")) {
    while (sqlite3_step(fields.get()) == SQLITE_ROW) {
      types[sqlite3_column_int64(fields.get(), 0)].fieldNames.push_back(Text(fields.get(), 1));
    }
  }
  if (const Statement kinds = Prepare(db, "SELECT id, config FROM notetypes")) {
    while (sqlite3_step(kinds.get()) == SQLITE_ROW) {
      for (const ProtoField& field : ProtoFields(Text(kinds.get(), 1))) {
        if (field.number == 1 && field.wireType == kVarint) {
          // A configuration without this field leaves cloze false.
          types[sqlite3_column_int64(kinds.get(), 0)].cloze = field.varint == 1;
        }
      }
    }
  }
  if (const Statement templates =
          Prepare(db, "SELECT ntid, config FROM templates ORDER BY ntid, ord")) {
    while (sqlite3_step(templates.get()) == SQLITE_ROW) {
      std::string format;
      for (const ProtoField& field : ProtoFields(Text(templates.get(), 1))) {
        if (field.number == 1 && field.wireType == kLengthDelimited) format = field.bytes;
      }
      types[sqlite3_column_int64(templates.get(), 0)].questionFormats.push_back(format);
    }
  }
  if (const Statement deckRows = Prepare(db, "SELECT id, name FROM decks")) {
    while (sqlite3_step(deckRows.get()) == SQLITE_ROW) {
      std::string name = Text(deckRows.get(), 1);
      // Levels of a deck are apart by byte 31 there, by "::" in the older schema.
      for (std::size_t at = name.find('\x1F'); at != std::string::npos; at = name.find('\x1F')) {
        // "A", byte 31, "B" becomes "A::B", so both schemas give deck names in one form. The
        // search can start again from the beginning because the replacement holds no byte 31.
        name.replace(at, 1, "::");
      }
      decks[sqlite3_column_int64(deckRows.get(), 0)] = name;
    }
  }
}

// A template whose question shows the back field and not the front one makes a reversed card.
bool ShowsBackFirst(const NoteType& type, int templateNumber, int front, int back) {
  // The first template is never taken as reversed. Higher numbers need a known question format and
  // a back field that exists, or the indexing below would leave the vectors.
  if (templateNumber <= 0 || templateNumber >= static_cast<int>(type.questionFormats.size()) ||
      back >= static_cast<int>(type.fieldNames.size())) {
    return false;
  }
  const std::string& format = type.questionFormats[static_cast<std::size_t>(templateNumber)];
  const auto shows = [&format](const std::string& name) {
    // Looks for the plain placeholder. With the fields "Front" and "Back", a second template
    // asking "{{Back}}" counts as reversed, and one asking "{{Front}} {{Back}}" doesn't.
    return format.find("{{" + name + "}}") != std::string::npos;
  };
  return shows(type.fieldNames[static_cast<std::size_t>(back)]) &&
         (front >= static_cast<int>(type.fieldNames.size()) ||
          !shows(type.fieldNames[static_cast<std::size_t>(front)]));
}

std::vector<std::string> SplitFields(const std::string& fields) {
  // Starts with one empty field, so the result has one entry more than there are separators. An
  // empty string gives one empty field, and "a", two separators, "b" gives "a", "" and "b".
  std::vector<std::string> split(1);
  for (const char c : fields) {
    if (c == '\x1F') {
      split.emplace_back();
    } else {
      split.back() += c;
    }
  }
  return split;
}

// The rows come grouped by card with the newest review first, so one pass fills each history from
// its latest answer backwards.
void ReadHistories(sqlite3* db, std::map<long long, ImportedHistory>& histories) {
  // Ease 1 is "again" (not known), 2 to 4 are known; 0 marks a rescheduling, no presentation.
  const Statement reviews = Prepare(
      db,
      "SELECT cid, id, ease, time FROM revlog WHERE ease BETWEEN 1 AND 4 ORDER BY cid, id DESC");
  if (!reviews) return;
  long long card = 0;
  ImportedHistory* history = nullptr;
  int count = 0;
  while (sqlite3_step(reviews.get()) == SQLITE_ROW) {
    const long long id = sqlite3_column_int64(reviews.get(), 0);
    // A new card id starts a new history. The null check covers the first row, whose id might
    // equal the initial 0.
    if (history == nullptr || id != card) {
      card = id;
      // The pointer stays valid while other cards are added, because a std::map doesn't move its
      // elements.
      history = &histories[id];
      // Slots for which the card has no review keep this value.
      history->answers.fill('f');
      count = 0;
    }
    const long long milliseconds = sqlite3_column_int64(reviews.get(), 1);
    // Only the newest kHistoryLength reviews get a slot. The id of a review is its time in
    // milliseconds: 1700000000123 is stored as 1700000000 seconds. Ids below 1000 would become
    // time 0 and are left out.
    if (count < kHistoryLength && milliseconds >= 1000) {
      history->times[static_cast<std::size_t>(count)] =
          static_cast<std::uint32_t>(milliseconds / 1000);
      history->answers[static_cast<std::size_t>(count)] =
          sqlite3_column_int(reviews.get(), 2) == 1 ? 'f' : 'w';
      ++count;
    }
    const long long answerTime = sqlite3_column_int64(reviews.get(), 3);
    // Counts every review, also those too old for a slot. Each time is cut to whole seconds before
    // adding, so two answers of 1900 ms add 2 seconds.
    if (answerTime > 0) history->secondsLearned += answerTime / 1000;
  }
}

}  // namespace

std::optional<AnkiCollection> ReadAnkiCollection(std::string database, std::string& fault) {
  // Set first so that each early return reports it; only the successful end clears it.
  fault = "Die Datei ist keine Anki-Sammlung";
  // A database left in write-ahead mode reads as an ordinary one from memory.
  if (database.size() >= 20 && database.compare(0, 16, std::string("SQLite format 3\0", 16)) == 0) {
    // Bytes 18 and 19 of the header are the write and read format versions, 2 for write-ahead mode
    // and 1 for the ordinary journal. SQLite can't use write-ahead mode on a database held in
    // memory. The change is made in this function's own copy, as database is passed by value.
    if (database[18] == 2) database[18] = 1;
    if (database[19] == 2) database[19] = 1;
  }
  sqlite3* opened = nullptr;
  if (sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle that has to be closed.
    sqlite3_close(opened);
    return std::nullopt;
  }
  const Database db(opened);
  // The database comes from outside: its schema may not run code of its own on our reads.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  const auto size = static_cast<sqlite3_int64>(database.size());
  // The buffer must come from SQLite's allocator because SQLITE_DESERIALIZE_FREEONCLOSE hands it
  // over to be freed there, even when deserializing fails. For empty input sqlite3_malloc64
  // returns null, so that case ends at the next check.
  auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(database.size()));
  if (buffer == nullptr) return std::nullopt;
  std::memcpy(buffer, database.data(), database.size());
  if (sqlite3_deserialize(db.get(), "main", buffer, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) !=
      SQLITE_OK) {
    return std::nullopt;
  }
  // Deserializing doesn't yet look at the content. Bytes that are no database show up here, when
  // the first query on them fails.
  if (!HasTable(db.get(), "notes") || !HasTable(db.get(), "cards")) return std::nullopt;
  std::map<long long, NoteType> types;
  std::map<long long, std::string> decks;
  // Asked before col, because a newer collection has a col table too, without the note types in
  // it.
  if (HasTable(db.get(), "notetypes")) {
    ReadTableSchema(db.get(), types, decks);
  } else if (HasTable(db.get(), "col")) {
    ReadJsonSchema(db.get(), types, decks);
  }
  const Statement rows = Prepare(
      db.get(),
      "SELECT c.id, c.ord, c.did, n.mid, n.flds FROM cards AS c JOIN notes AS n ON n.id = c.nid "
      "ORDER BY c.nid, c.ord");
  if (!rows) return std::nullopt;
  AnkiCollection collection;
  while (sqlite3_step(rows.get()) == SQLITE_ROW) {
    AnkiCard card;
    card.id = sqlite3_column_int64(rows.get(), 0);
    card.templateNumber = sqlite3_column_int(rows.get(), 1);
    const long long deck = sqlite3_column_int64(rows.get(), 2);
    // The default deck and decks missing from the list leave card.deck empty.
    if (deck != kDefaultDeck) {
      if (const auto found = decks.find(deck); found != decks.end()) card.deck = found->second;
    }
    card.fields = SplitFields(Text(rows.get(), 4));
    // An unknown note type gets an empty entry here; its cards then use field 0 as front and field
    // 1 as back.
    const NoteType& type = types[sqlite3_column_int64(rows.get(), 3)];
    // Cloze marks in the first field are enough, even if the note type isn't marked as cloze.
    card.cloze = type.cloze || (!card.fields.empty() && HasCloze(card.fields[0]));
    // Both indices come from the note type or the fallback and aren't checked against card.fields:
    // a note with a single field still gets backField 1.
    card.frontField = FieldNamed(type, kFrontNames, 0);
    card.backField = FieldNamed(type, kBackNames, 1);
    if (!card.cloze && ShowsBackFirst(type, card.templateNumber, card.frontField, card.backField)) {
      // Swapping the indices is all a reversed card needs; the fields stay in note order.
      std::swap(card.frontField, card.backField);
    }
    collection.cards.push_back(std::move(card));
  }
  // Keyed by card id and read without a join, so reviews of cards no longer in the collection get
  // an entry too.
  ReadHistories(db.get(), collection.histories);
  fault.clear();
  return collection;
}

// Maps the name of each zip entry to the file name of the medium. The list is either a JSON
// object, known by its opening brace, or a protobuf message; whatever can't be read is left out of
// the map.
std::map<std::string, std::string> ReadAnkiMediaList(std::string_view list) {
  std::map<std::string, std::string> media;
  const std::size_t start = list.find_first_not_of(" \t\r\n");
  if (start != std::string_view::npos && list[start] == '{') {
    // An empty database in memory, opened only for SQLite's JSON functions.
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      sqlite3_close(opened);
      return media;
    }
    const Database db(opened);
    const Statement entries = Prepare(db.get(), "SELECT key, value FROM json_each(?1)");
    if (!entries) return media;
    sqlite3_bind_text(entries.get(), 1, list.data(), static_cast<int>(list.size()), SQLITE_STATIC);
    while (sqlite3_step(entries.get()) == SQLITE_ROW) {
      // {"0": "a.jpg"} gives media["0"] = "a.jpg". Malformed JSON makes the step fail, which ends
      // the loop without an entry.
      media[Text(entries.get(), 0)] = Text(entries.get(), 1);
    }
    return media;
  }
  // MediaEntries: field 1 repeated MediaEntry {1: name, 255: the zip entry when it differs}.
  int index = 0;
  for (const ProtoField& entry : ProtoFields(list)) {
    if (entry.number != 1 || entry.wireType != kLengthDelimited) continue;
    std::string name;
    // Entries are named by their position, so the third one is "2" unless its field 255 says
    // otherwise. The count also goes up for entries without a name, or the ones after them would
    // get the wrong number.
    std::string zipEntry = std::to_string(index++);
    for (const ProtoField& field : ProtoFields(entry.bytes)) {
      if (field.number == 1 && field.wireType == kLengthDelimited) name = field.bytes;
      if (field.number == 255 && field.wireType == kVarint) zipEntry = std::to_string(field.varint);
    }
    if (!name.empty()) media[zipEntry] = name;
  }
  return media;
}

}  // namespace karteo
