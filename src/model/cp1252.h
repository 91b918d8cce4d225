#pragma once

#include <string>
#include <string_view>

namespace zandvonk {

// Names are stored one byte per character in Windows-1252, the 8-bit
// character set the store file has always used; the window works in UTF-8.

// Each character becomes its Windows-1252 byte. A character the code page
// lacks becomes '?', and so does each broken piece of invalid UTF-8 (a stray
// continuation byte, a cut-off or overlong sequence, a surrogate), so the
// result has one byte per character the player sees. A letter typed as a
// base letter directly followed by a combining mark (e and U+0301) is
// composed first, as Unicode's NFC does, so it becomes the code page's
// letter (\xE9) when there is one.
std::string Utf8ToCp1252(std::string_view utf8);

// Each byte becomes its character in UTF-8. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD, the
// replacement character, rather than '?', so they cannot pass for a
// question mark the player typed.
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace zandvonk
