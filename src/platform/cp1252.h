#pragma once

#include <string>
#include <string_view>

namespace karteo {

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; a character without a Windows-1252 byte (and malformed UTF-8)
// becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace karteo
