// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/anki_package.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zstd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "exchange/anki_collection.h"
#include "exchange/anki_markup.h"
#include "exchange/text_encoding.h"
#include "platform/cp1252.h"
#include "platform/files.h"

namespace karteo {
namespace {

// The collections a package may hold, the newest schema first: a package of a recent Anki
// keeps an old collection.anki2 beside it only to tell old versions to update.
constexpr const char* kCollections[] = {"collection.anki21b", "collection.anki21",
                                        "collection.anki2"};
// Read compares the first bytes of an entry with this to see whether it needs decompressing.
constexpr std::string_view kZstdMagic = "\x28\xB5\x2F\xFD";
// Default folder names. A folder that already stands beside the card file in another letter case
// is used under its own spelling, see FolderName.
constexpr std::string_view kPictureFolder = "Picture";
constexpr std::string_view kSoundFolder = "Sound";

// Discarding closes the archive without writing anything back, which suits a package that is only
// read.
struct ZipCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Read access to the zip archive for the whole import. A failed open leaves archive_ null, and Has
// and Read hand it to libzip unchecked, so IsOpen must be asked first. MediaPlan keeps a reference
// to this object.
class Package {
 public:
  explicit Package(const std::string& path) {
    int error = 0;
    archive_.reset(zip_open(path.c_str(), ZIP_RDONLY, &error));
  }
  bool IsOpen() const { return archive_ != nullptr; }
  bool Has(const std::string& entry) const {
    // The result is an index, and 0 is a valid one; a missing entry gives a negative number.
    return zip_name_locate(archive_.get(), entry.c_str(), 0) >= 0;
  }
  // The entry's bytes, decompressed when the newer packages compressed it with zstd; nothing
  // when it is missing, unreadable or larger than memory may hold.
  std::optional<std::string> Read(const std::string& entry) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The unpacked size is checked before the buffer is allocated, so an entry without a stated
    // size or with a huge one is refused without reserving memory for it.
    if (zip_stat(archive_.get(), entry.c_str(), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > LargestFileToHold()) {
      return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(
        zip_fopen(archive_.get(), entry.c_str(), 0));
    if (!file) return std::nullopt;
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_fread(file.get(), bytes.data(), bytes.size());
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
    // Compression is recognised by content and not by entry name, so the collection, the media
    // list and the media themselves all take this path.
    if (bytes.starts_with(kZstdMagic)) return Decompressed(bytes);
    return bytes;
  }

 private:
  static std::optional<std::string> Decompressed(std::string_view compressed) {
    const std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream(ZSTD_createDStream(),
                                                                            ZSTD_freeDStream);
    if (!stream) return std::nullopt;
    std::string out;
    std::string block(ZSTD_DStreamOutSize(), '\0');
    ZSTD_inBuffer in{compressed.data(), compressed.size(), 0};
    std::size_t last = 1;
    while (in.pos < in.size) {
      ZSTD_outBuffer output{block.data(), block.size(), 0};
      last = ZSTD_decompressStream(stream.get(), &output, &in);
      if (ZSTD_isError(last)) return std::nullopt;
      out.append(block.data(), output.pos);
      // The size checked in Read was that of the compressed bytes; the limit is therefore applied
      // again to the output, block by block, before a small entry can grow without bound.
      if (out.size() > LargestFileToHold()) return std::nullopt;
      if (output.pos == 0 && last != 0 && in.pos >= in.size) break;
    }
    // ZSTD_decompressStream returns 0 when a frame is complete. Any other last value means the
    // data broke off, and a partial result is not passed on.
    if (last != 0) return std::nullopt;
    return out;
  }

  std::unique_ptr<zip_t, ZipCloser> archive_;
};

// A real directory, not a link to one elsewhere: copies go only into the card file's folder.
bool IsPlainDirectory(const std::filesystem::path& path) {
  // symlink_status looks at the link itself, not its target. A missing path or an error yields
  // another type, hence false.
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() ==
         std::filesystem::file_type::directory;
}

// Decides where each medium goes before anything is written, so that a refused import
// leaves the folders as they were; Copy then writes them.
class MediaPlan {
 public:
  MediaPlan(const Package& package, const std::string& cardTablePath)
      : package_(package), list_(ReadList(package)) {
    if (!cardTablePath.empty()) {
      directory_ = std::filesystem::path(cardTablePath).parent_path();
      // A card file given by bare name has no parent path. The "." keeps an empty directory_
      // reserved for the case that there is no path at all, in which NameFor counts every medium
      // as missing.
      if (directory_.empty()) directory_ = ".";
    }
    // If two entries carry the same note name, emplace keeps the first in the map's text order,
    // where "10" comes before "2".
    for (const auto& [entry, name] : list_) entries_.emplace(name, entry);
  }

  // The name a card refers to, "" when the package lacks the medium.
  std::string NameFor(std::string_view ankiName, AnkiMedia kind) {
    const std::string key(ankiName);
    // The first answer for a name is final, also the empty one for a missing medium. Repeated use
    // thus gives one copy and one reference; the kind is not part of the key, so the first use
    // decides the folder.
    if (const auto planned = planned_.find(key); planned != planned_.end()) return planned->second;
    const auto entry = entries_.find(key);
    if (directory_.empty() || entry == entries_.end() || !package_.Has(entry->second)) {
      missing_.insert(key);
      return planned_[key] = std::string();
    }
    const std::string folder = FolderName(kind);
    const std::string file = FreeName(folder, FileNameOf(ankiName));
    copies_.push_back({entry->second, folder, file});
    // This is the reference as cards write it, with a backslash; Copy builds the real path from
    // directory_, folder and file.
    return planned_[key] = folder + "\\" + file;
  }

  // Writes the planned files; those that could not be written join the missing ones.
  void Copy(ImportReport& report) {
    for (const Copying& copy : copies_) {
      const std::filesystem::path folder = directory_ / Cp1252ToUtf8(copy.folder);
      std::error_code error;
      if (!std::filesystem::exists(folder, error)) std::filesystem::create_directory(folder, error);
      const std::optional<std::string> bytes = package_.Read(copy.entry);
      // The folder is checked after the attempt to create it, because exists() follows links: a
      // linked folder passes there and is refused here. The cards already hold their references by
      // now, so a failure only shows in the report.
      if (IsPlainDirectory(folder) && bytes &&
          WriteNewFile(folder / Cp1252ToUtf8(copy.file), *bytes)) {
        ++report.mediaCopied;
      } else {
        report.mediaMissing.push_back(Cp1252ToUtf8(copy.file));
      }
    }
    for (const std::string& name : missing_) report.mediaMissing.push_back(name);
  }

 private:
  struct Copying {
    std::string entry;
    std::string folder;  // Windows-1252
    std::string file;    // Windows-1252
  };

  static std::map<std::string, std::string> ReadList(const Package& package) {
    const std::optional<std::string> list = package.Read("media");
    return list ? ReadAnkiMediaList(*list) : std::map<std::string, std::string>();
  }

  // The folder of the kind as the card file has it (in any letter case), else its default.
  std::string FolderName(AnkiMedia kind) const {
    const std::string_view wanted = kind == AnkiMedia::kPicture ? kPictureFolder : kSoundFolder;
    std::error_code error;
    // If the directory cannot be opened, the loop has no items and the default name is returned.
    for (const auto& item : std::filesystem::directory_iterator(directory_, error)) {
      const std::string name = Utf8ToCp1252(item.path().filename().string());
      if (EqualsIgnoringCase(name, wanted) && IsPlainDirectory(item.path())) return name;
    }
    return std::string(wanted);
  }

  // The medium's name as a card can hold it: Windows-1252, lower case, no folder part and
  // nothing that would end the reference or leave the folder.
  static std::string FileNameOf(std::string_view ankiName) {
    std::string name;
    for (std::size_t i = 0; i < ankiName.size();) {
      std::string character;
      std::size_t length = 1;
      // Bytes of the form 10xxxxxx continue a UTF-8 character, so each pass takes one whole
      // character.
      while (i + length < ankiName.size() &&
             (static_cast<unsigned char>(ankiName[i + length]) & 0xC0) == 0x80) {
        ++length;
      }
      // A character that Windows-1252 lacks becomes "_" here instead of refusing the import, since
      // a file name may change as long as card and copy agree on it.
      if (AppendUtf8AsCp1252(ankiName.substr(i, length), character) || character.size() != 1) {
        character = "_";
      }
      const auto byte = static_cast<unsigned char>(character[0]);
      // Control characters and those with a meaning in paths or markup become "_" too:
      // "Mein/Haus?.JPG" gives "mein_haus_.jpg".
      name += byte < 0x20 ||
                      std::string_view("/\\\"<>:|*?").find(character[0]) != std::string_view::npos
                  ? '_'
                  : static_cast<char>(Cp1252ToLower(byte));
      i += length;
    }
    while (!name.empty() && name.front() == '.') name.front() = '_';
    // The result is never empty and never starts with a dot: ".." has become "_." and an empty
    // name "_".
    return name.empty() ? std::string("_") : name;
  }

  // A name that neither an existing file nor another planned copy has.
  std::string FreeName(const std::string& folder, const std::string& file) {
    const std::size_t dot = file.rfind('.');
    const std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : file.substr(dot);
    // Numbers go before the extension: if "haus.jpg" is taken, "haus-2.jpg" is tried, then
    // "haus-3.jpg".
    for (int number = 1;; ++number) {
      const std::string candidate =
          number == 1 ? file : stem + "-" + std::to_string(number) + extension;
      // Planned files are not on disk yet, so exists() alone would give two media the same name.
      // The folder is lowered so that its spelling makes no difference.
      const std::string taken = LowerAscii(folder) + "\\" + candidate;
      std::error_code error;
      if (!taken_.contains(taken) &&
          !std::filesystem::exists(directory_ / Cp1252ToUtf8(folder) / Cp1252ToUtf8(candidate),
                                   error)) {
        taken_.insert(taken);
        return candidate;
      }
    }
  }

  // Creates the file anew: never through a link, never over a file that is there.
  static bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
    // With O_CREAT and O_EXCL, open fails if the name has come into being since FreeName looked.
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
      // write may take fewer bytes than offered, so the loop continues from where it stopped.
      const ssize_t step = write(descriptor, bytes.data() + written, bytes.size() - written);
      if (step <= 0) break;
      written += static_cast<std::size_t>(step);
    }
    const bool complete = written == bytes.size();
    // close stands first in the condition so that it runs in either case; it can also report a
    // late write error. An incomplete file is removed again.
    if (close(descriptor) != 0 || !complete) {
      unlink(path.c_str());
      return false;
    }
    return true;
  }

  const Package& package_;
  std::map<std::string, std::string> list_;     // zip entry -> note name
  std::map<std::string, std::string> entries_;  // note name -> zip entry
  std::filesystem::path directory_;
  // Note name to finished reference, "" for a missing medium.
  std::map<std::string, std::string> planned_;
  std::set<std::string> missing_;
  std::set<std::string> taken_;
  std::vector<Copying> copies_;
};

std::string FieldOf(const AnkiCard& card, int index) {
  // Notes may have fewer fields than the card asks for; such a side is empty.
  return index >= 0 && index < static_cast<int>(card.fields.size())
             ? card.fields[static_cast<std::size_t>(index)]
             : std::string();
}

// The two sides of a card in the package's HTML.
std::pair<std::string, std::string> SidesOf(const AnkiCard& card) {
  if (!card.cloze) return {FieldOf(card, card.frontField), FieldOf(card, card.backField)};
  // A cloze card ignores frontField and backField: field 0 holds the text and field 1 the extra
  // part for the back.
  const std::string text = FieldOf(card, 0);
  std::string back = ResolveCloze(text, 0);
  const std::string extra = FieldOf(card, 1);
  if (!extra.empty()) back += "<br>" + extra;
  // Template numbers start at 0 and deletions at 1, so template 1 hides the deletions
  // "{{c2::...}}".
  return {ResolveCloze(text, card.templateNumber + 1), back};
}

}  // namespace

// Everything up to media.Copy only reads and plans, so each early return leaves the card file and
// its folders untouched. A new check that can refuse the import belongs before that call.
AnkiImportOutcome ImportAnkiPackage(CardFile& cardFile, const std::string& packagePath,
                                    Dialogs& dialogs, Random& random, const Clock& clock) {
  AnkiImportOutcome outcome;
  const Package package(packagePath);
  if (!IsReadableRegularFile(packagePath)) {
    outcome.unreadable = true;
    outcome.status = "Anki-Paket " + packagePath + " nicht lesbar";
    return outcome;
  }
  if (!package.IsOpen()) {
    outcome.status = "Die Datei ist kein Anki-Paket (kein Zip-Archiv)";
    return outcome;
  }
  std::optional<std::string> database;
  for (const char* name : kCollections) {
    if (package.Has(name)) {
      database = package.Read(name);
      // The search ends at the first collection present, even if it cannot be read; falling back
      // to an older one could import the mere update notice.
      break;
    }
  }
  if (!database) {
    outcome.status = "Die Datei ist kein Anki-Paket (keine Sammlung darin)";
    return outcome;
  }
  std::string fault;
  const std::optional<AnkiCollection> collection = ReadAnkiCollection(std::move(*database), fault);
  if (!collection) {
    outcome.status = fault;
    return outcome;
  }
  MediaPlan media(package, cardFile.cardTablePath);
  const AnkiMediaNamer namer = [&media](std::string_view name, AnkiMedia kind) {
    return media.NameFor(name, kind);
  };
  std::vector<ImportedCard> cards;
  cards.reserve(collection->cards.size());
  for (std::size_t i = 0; i < collection->cards.size(); ++i) {
    const AnkiCard& source = collection->cards[i];
    const std::string place = "Karte " + std::to_string(i + 1);
    const auto [frontHtml, backHtml] = SidesOf(source);
    CardMarkup front = AnkiFieldToMarkup(frontHtml, namer);
    CardMarkup back = AnkiFieldToMarkup(backHtml, namer);
    ImportedCard card;
    // The order is front, back, deck. The deck is converted only if both sides fit, and that call
    // also fills card.topic.
    const std::optional<char32_t> unstorable = front.unstorable ? front.unstorable
                                               : back.unstorable
                                                   ? back.unstorable
                                                   : AppendUtf8AsCp1252(source.deck, card.topic);
    if (unstorable) {
      outcome.status = UnstorableCharacterRefusal(place, *unstorable);
      return outcome;
    }
    for (const std::string* side : {&front.side, &back.side}) {
      if (std::optional<std::string> sideFault =
              UnstorableSideFault(*side, static_cast<int>(i + 1))) {
        outcome.status = *sideFault;
        return outcome;
      }
    }
    card.front = std::move(front.side);
    card.back = std::move(back.side);
    // A history whose first time is 0 counts as none; the card then keeps its default history and
    // is not counted in the report.
    if (const auto found = collection->histories.find(source.id);
        found != collection->histories.end() && found->second.times[0] != 0) {
      card.history = found->second;
      ++outcome.report.histories;
    }
    cards.push_back(std::move(card));
  }
  if (cards.empty()) {
    outcome.status = NoCardFoundRefusal();
    return outcome;
  }
  if (const std::optional<std::string> fault = CardNumbersFault(cardFile, cards.size())) {
    outcome.status = *fault;
    return outcome;
  }
  // The first step that writes to disk. It must use the same plan that named the media in the card
  // texts.
  media.Copy(outcome.report);
  AppendImportedCards(cardFile, cards, dialogs, random, clock);
  outcome.imported = true;
  outcome.report.cardsAdded = static_cast<int>(cards.size());
  // Built last, when the counts of cards, histories and media are all in the report.
  outcome.status = outcome.report.Status();
  return outcome;
}

}  // namespace karteo
