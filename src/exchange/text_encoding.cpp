// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/cp1252.h"

namespace karteo {
namespace {

// Turns the bytes of an import file into Windows-1252 text with line feeds, or into a refusal
// naming the first character that has no byte there. DecodeImportText picks the decoder:
// byte-order marks first, then the UTF-8 validity check, with Windows-1252 taking the rest.
// DecodeUtf8 depends on that check having passed. AppendUtf8AsCp1252 stands apart: it accepts
// malformed input and leaves line ends as they are.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// True when none of the eight bytes at `at` has its high bit set.
bool EightAscii(const char* at) {
  // Copied rather than read through a cast pointer, since the address may be unaligned. The caller
  // must make sure that eight bytes are there.
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

// Passes over plain ASCII eight bytes at a time and goes byte by byte near the end of the text or
// a multi-byte character. One malformed sequence makes the whole text invalid.
bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (i + 8 <= text.size() && EightAscii(text.data() + i)) {
      i += 8;
      continue;
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Utf8SequenceAt(text, i).length;
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// The line of a refusal: the line feeds decoded so far, plus one.
long LineAfter(std::string_view decoded) {
  // Counts in the decoded text, where CR LF is already a single line feed: after "a", CR, LF, "b"
  // the line is 2.
  return 1 + static_cast<long>(std::count(decoded.begin(), decoded.end(), '\n'));
}

// Collects UTF-16 text decoded character by character: line ends become line feeds.
class TextSink {
 public:
  explicit TextSink(std::size_t sizeHint) { text_.reserve(sizeHint); }

  // False (and the refusal set) when the character has no Windows-1252 byte.
  bool Put(char32_t codePoint) {
    if (codePoint == '\r') {
      text_ += '\n';
      // The line feed is written at once and the flag swallows an LF that follows directly. CR LF
      // LF thus gives two line feeds: the first LF is dropped, the second kept because the flag is
      // cleared by then.
      afterCr_ = true;
      return true;
    }
    const bool lineFeedAfterCr = codePoint == '\n' && afterCr_;
    afterCr_ = false;
    if (lineFeedAfterCr) return true;
    const int byte = CodePointToCp1252(codePoint);
    if (byte < 0) {
      refusal_ = UnstorableCharacterRefusal("Zeile " + std::to_string(LineAfter(text_)), codePoint);
      return false;
    }
    text_ += static_cast<char>(byte);
    return true;
  }

  // Moves the collected text or refusal out, so it is meant to be called once, at the end. After a
  // refusal the partial text is withheld.
  DecodedText Result(TextEncoding encoding) {
    DecodedText decoded;
    decoded.encoding = encoding;
    if (refusal_.empty()) {
      decoded.text = std::move(text_);
    } else {
      decoded.refusal = std::move(refusal_);
    }
    return decoded;
  }

 private:
  std::string text_;
  std::string refusal_;
  bool afterCr_ = false;
};

DecodedText DecodeUtf16(std::string_view bytes, bool bigEndian) {
  const TextEncoding encoding =
      bigEndian ? TextEncoding::kUtf16BigEndian : TextEncoding::kUtf16LittleEndian;
  TextSink sink(bytes.size() / 2);
  const auto unit = [&](std::size_t at) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  // An odd byte at the end forms no unit and is ignored.
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
    char32_t codePoint = unit(at);
    // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. A lead without a trail is passed on as it stands, and the unit after it is read on
    // its own.
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF && at + 3 < bytes.size()) {
      const char32_t trail = unit(at + 2);
      if (trail >= 0xDC00 && trail <= 0xDFFF) {
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (trail - 0xDC00);
        at += 2;
      }
    }
    if (!sink.Put(codePoint)) break;
  }
  return sink.Result(encoding);
}

// Both single-byte decodings copy the runs between the bytes they must look at in one step:
// the CRs of line ends and, in UTF-8, the bytes of multi-byte characters.
DecodedText DecodeUtf8(std::string_view text) {
  DecodedText decoded;
  decoded.encoding = TextEncoding::kUtf8;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = i;
    while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80 && text[run] != '\r') {
      ++run;
    }
    out.append(text.data() + i, run - i);
    i = run;
    if (i >= text.size()) break;
    if (text[i] == '\r') {
      out += '\n';
      // Steps over both bytes of CR LF, but over one for a lone CR, which may be the last byte.
      i += i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
      continue;
    }
    const Utf8Sequence sequence = Utf8SequenceAt(text, i);
    const char32_t codePoint = sequence.codePoint;
    // The length is not zero here because IsValidUtf8 has accepted the text; a zero would keep the
    // loop from advancing.
    i += sequence.length;
    const int byte = CodePointToCp1252(codePoint);
    if (byte < 0) {
      decoded.refusal =
          UnstorableCharacterRefusal("Zeile " + std::to_string(LineAfter(out)), codePoint);
      return decoded;
    }
    out += static_cast<char>(byte);
  }
  decoded.text = std::move(out);
  return decoded;
}

// Changes only the line ends and copies the other bytes as they are, so it has no refusal. The
// encoding keeps its default from DecodedText.
DecodedText DecodeCp1252(std::string_view bytes) {
  DecodedText decoded;
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    // Without a further CR, find returns npos, which the minimum turns into the end of the text.
    const std::size_t cr = std::min(bytes.find('\r', i), bytes.size());
    text.append(bytes.data() + i, cr - i);
    if (cr >= bytes.size()) break;
    text += '\n';
    i = cr + (cr + 1 < bytes.size() && bytes[cr + 1] == '\n' ? 2 : 1);
  }
  decoded.text = std::move(text);
  return decoded;
}

}  // namespace

DecodedText DecodeImportText(std::string_view bytes) {
  if (bytes.starts_with(kUtf16LittleMark)) return DecodeUtf16(bytes.substr(2), false);
  if (bytes.starts_with(kUtf16BigMark)) return DecodeUtf16(bytes.substr(2), true);
  // The mark has to go before decoding: it is the character U+FEFF, which has no Windows-1252 byte
  // and would refuse the file.
  if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
  // Pure ASCII also passes and is reported as UTF-8; its text would be the same either way.
  if (IsValidUtf8(bytes)) return DecodeUtf8(bytes);
  return DecodeCp1252(bytes);
}

std::string UnstorableCharacterRefusal(std::string_view place, char32_t codePoint) {
  std::string character;
  // Large enough for the longest result: "U+", eight hex digits and the closing NUL.
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
  // The character itself; a control character would not show.
  if (codePoint >= 0x20) character = CodePointToUtf8(codePoint);
  return std::string(place) + ": Zeichen \xE2\x80\x9E" + character + "\xE2\x80\x9C (" + hex +
         ") kann in einer Kartei nicht gespeichert werden";
}

std::optional<char32_t> AppendUtf8AsCp1252(std::string_view utf8, std::string& out) {
  // One reservation is enough, as each character takes at least as many bytes in UTF-8 as the
  // single byte appended for it.
  out.reserve(out.size() + utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out += utf8[i++];
      continue;
    }
    const Utf8Sequence sequence = Utf8SequenceAt(utf8, i);
    if (sequence.length == 0) {
      // Copies just the one byte and tries again at the next, so a valid sequence after a
      // malformed byte is still recognised.
      out += utf8[i++];
      continue;
    }
    const int mapped = CodePointToCp1252(sequence.codePoint);
    if (mapped < 0) return sequence.codePoint;
    out += static_cast<char>(mapped);
    i += sequence.length;
  }
  return std::nullopt;
}

}  // namespace karteo
