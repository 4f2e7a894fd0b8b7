// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the few bytes that a text format treats specially (line ends, backslashes,
// separators), 16 or 32 bytes at a time where the processor allows: for the table store and
// for the exchange files.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace karteo {

class SpecialBytes {
 public:
  // Up to four bytes to look for; repeat one to look for fewer.
  SpecialBytes(char a, char b, char c, char d)
      : a_(a),
        b_(b),
        c_(c),
        d_(d)
#if defined(__SSE2__)
        ,
        va_(_mm_set1_epi8(a)),
        vb_(_mm_set1_epi8(b)),
        vc_(_mm_set1_epi8(c)),
        vd_(_mm_set1_epi8(d))
#endif
  {
  }

  bool Is(char x) const { return x == a_ || x == b_ || x == c_ || x == d_; }

  // Bit i set when p[i] (i < 16; all 16 bytes must be readable) is one of them.
  std::uint32_t Mask(const char* p) const {
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, va_), _mm_cmpeq_epi8(bytes, vb_)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, vc_), _mm_cmpeq_epi8(bytes, vd_)));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
#else
    std::uint32_t mask = 0;
    for (int i = 0; i < 16; ++i) {
      if (Is(p[i])) mask |= 1u << i;
    }
    return mask;
#endif
  }

  // Bit i set when p[i] (i < 64; all 64 bytes must be readable) is one of them.
  std::uint64_t Mask64(const char* p) const {
    return static_cast<std::uint64_t>(Mask(p)) | static_cast<std::uint64_t>(Mask(p + 16)) << 16 |
           static_cast<std::uint64_t>(Mask(p + 32)) << 32 |
           static_cast<std::uint64_t>(Mask(p + 48)) << 48;
  }

  // The first of them in [p, end), or end.
  const char* Find(const char* p, const char* end) const {
    for (; end - p >= 16; p += 16) {
      const std::uint32_t mask = Mask(p);
      if (mask != 0) return p + __builtin_ctz(mask);
    }
    while (p < end && !Is(*p)) ++p;
    return p;
  }

 private:
  char a_, b_, c_, d_;
#if defined(__SSE2__)
  __m128i va_, vb_, vc_, vd_;
#endif
};

// The bytes of a record line that the loader must look at, 32 at a time: the separators,
// and apart from them the bytes that end a line or change the text (line feed, CR,
// backslash), which are much rarer.
class RecordLineBytes {
 public:
  static constexpr int kWidth = 32;

#if defined(__SSE2__)
  explicit RecordLineBytes(char separator)
      : separators_(_mm_set1_epi8(separator)),
        lineFeeds_(_mm_set1_epi8('\n')),
        returns_(_mm_set1_epi8('\r')),
        backslashes_(_mm_set1_epi8('\\')) {}
#else
  explicit RecordLineBytes(char separator) : separator_(separator) {}
#endif

  struct Masks {
    std::uint32_t separators;  // bit i: from[i] is the separator
    std::uint32_t others;      // bit i: from[i] is a line feed, CR or backslash
  };

  // Copies the kWidth bytes at `from` to `to` (both must hold them) and finds them.
  Masks CopyAndFind(const char* from, char* to) const {
#if defined(__SSE2__)
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 16), high);
    return {Bits(_mm_cmpeq_epi8(low, separators_), _mm_cmpeq_epi8(high, separators_)),
            Bits(Others(low), Others(high))};
#else
    Masks masks{0, 0};
    for (int i = 0; i < kWidth; ++i) {
      const char b = from[i];
      to[i] = b;
      if (b == separator_) masks.separators |= 1u << i;
      if (b == '\n' || b == '\r' || b == '\\') masks.others |= 1u << i;
    }
    return masks;
#endif
  }

 private:
#if defined(__SSE2__)
  static std::uint32_t Bits(__m128i low, __m128i high) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(low)) |
           static_cast<std::uint32_t>(_mm_movemask_epi8(high)) << 16;
  }
  __m128i Others(__m128i bytes) const {
    return _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, lineFeeds_), _mm_cmpeq_epi8(bytes, returns_)),
        _mm_cmpeq_epi8(bytes, backslashes_));
  }
#endif

#if defined(__SSE2__)
  __m128i separators_, lineFeeds_, returns_, backslashes_;
#else
  char separator_;
#endif
};

}  // namespace karteo
