// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp1252.h"

#include <array>
#include <cstdint>

namespace karteo {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// Picks the shortest form for the code point and spreads its bits over six-bit groups behind the
// lead byte. The euro sign 0x20AC takes three bytes: E2 82 AC. Surrogates and values beyond
// U+10FFFF are not checked here.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Every byte has a result: the five bytes without a character of their own, such as 0x81, map to
// the control code of the same number.
char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighBlock[byte - 0x80];
  return byte;
}

std::string CodePointToUtf8(char32_t codePoint) {
  std::string out;
  AppendUtf8(out, codePoint);
  return out;
}

// The reverse of Cp1252ToCodePoint, with -1 for code points that have no byte. The euro sign gives
// 0x80, while code point 0x80 itself is not in the table and gives -1.
int CodePointToCp1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
    return static_cast<int>(codePoint);
  }
  for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
    if (kHighBlock[i] == codePoint) return static_cast<int>(0x80 + i);
  }
  return -1;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // The extra quarter is only an estimate for text with some accented letters; the string still
  // grows if more is needed.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      AppendUtf8(out, Cp1252ToCodePoint(byte));
    }
  }
  return out;
}

// Decodes the sequence starting at a position, which must lie inside the text. A length of 0 marks
// a broken sequence; validPrefix is then still at least 1, so a caller that skips by it always
// moves on.
Utf8Sequence Utf8SequenceAt(std::string_view text, std::size_t at) {
  Utf8Sequence sequence;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    sequence.codePoint = lead;
    sequence.length = sequence.validPrefix = 1;
    return sequence;
  }
  // Expected length and the allowed range of the second byte; the narrow ranges exclude
  // overlong forms, surrogates and code points beyond U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  char32_t codePoint = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    // For example, E0 80 would begin an overlong form, ED A0 the surrogate U+D800 and F4 90 the
    // value 0x110000.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  sequence.validPrefix = 1;
  // Stray continuation bytes and the leads C0, C1 and F5 to FF match no range above and end here.
  if (length == 0) return sequence;
  for (std::size_t k = 1; k < length; ++k) {
    // A text that ends in mid-sequence counts as broken, with the bytes read so far as its valid
    // prefix.
    if (at + k >= text.size()) return sequence;
    const auto next = static_cast<unsigned char>(text[at + k]);
    const bool valid = k == 1 ? (next >= low && next <= high) : IsContinuation(next);
    if (!valid) return sequence;
    codePoint = (codePoint << 6) | (next & 0x3F);
    ++sequence.validPrefix;
  }
  sequence.codePoint = codePoint;
  sequence.length = length;
  return sequence;
}

// Characters without a byte in Windows-1252 also become "?". The bytes E2 82 41 give "?A": the
// first two are a valid beginning, and the 41 is read as a letter of its own.
std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const Utf8Sequence sequence = Utf8SequenceAt(utf8, i);
    // A broken sequence becomes one "?" for its longest valid beginning, so that the bytes
    // after it are read afresh.
    const int byte = sequence.length != 0 ? CodePointToCp1252(sequence.codePoint) : -1;
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += sequence.length != 0 ? sequence.length : sequence.validPrefix;
  }
  return out;
}

unsigned char Cp1252ToLower(unsigned char byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 0x20);
  // 0xD7 is the multiplication sign in the middle of the capital letters and has no lower case.
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<unsigned char>(byte + 0x20);
  // In the high block the distance is 0x10, so 0x8A becomes 0x9A; the small form of 0x9F lies
  // outside the block and needs its own case.
  switch (byte) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
      return static_cast<unsigned char>(byte + 0x10);
    case 0x9F:  // Ÿ
      return 0xFF;
    default:
      return byte;
  }
}

// Bytes from 0x80 up stay as they are, whatever the locale, so UTF-8 sequences pass through
// unchanged.
std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Each character is one byte in Windows-1252, so texts of different length cannot be equal. The
  // bytes 0xC4 and 0xE4, the two forms of one umlaut, do compare as equal.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Cp1252ToLower(static_cast<unsigned char>(a[i])) !=
        Cp1252ToLower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace karteo
