#include "model/cp1252.h"

#include <array>
#include <cstdint>

namespace zandvonk {

namespace {

constexpr char32_t Undefined = 0xFFFD;

// 0x80..0x9F, the one range where Windows-1252 differs from Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC,    Undefined, 0x201A, 0x0192, 0x201E, 0x2026,    0x2020, 0x2021,     // 80..87
    0x02C6,    0x2030,    0x0160, 0x2039, 0x0152, Undefined, 0x017D, Undefined,  // 88..8F
    Undefined, 0x2018,    0x2019, 0x201C, 0x201D, 0x2022,    0x2013, 0x2014,     // 90..97
    0x02DC,    0x2122,    0x0161, 0x203A, 0x0153, Undefined, 0x017E, 0x0178,     // 98..9F
};

char32_t CharacterOf(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControls[byte - 0x80];
    }
    return byte;
}

// The byte of a character, or '?' when the code page has none.
char ByteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c && c != Undefined) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

// The code page's letters that Unicode also writes as a letter followed by
// a combining mark, as some keyboards and input methods type them; canonical
// composition (NFC) makes them one character again.
struct TComposition {
    char32_t Base;
    char32_t Mark;
    char32_t Composed;
};

constexpr std::array<TComposition, 58> Compositions = {{
    {0x0041, 0x0300, 0x00C0}, {0x0041, 0x0301, 0x00C1}, {0x0041, 0x0302, 0x00C2},
    {0x0041, 0x0303, 0x00C3}, {0x0041, 0x0308, 0x00C4}, {0x0041, 0x030A, 0x00C5},
    {0x0043, 0x0327, 0x00C7}, {0x0045, 0x0300, 0x00C8}, {0x0045, 0x0301, 0x00C9},
    {0x0045, 0x0302, 0x00CA}, {0x0045, 0x0308, 0x00CB}, {0x0049, 0x0300, 0x00CC},
    {0x0049, 0x0301, 0x00CD}, {0x0049, 0x0302, 0x00CE}, {0x0049, 0x0308, 0x00CF},
    {0x004E, 0x0303, 0x00D1}, {0x004F, 0x0300, 0x00D2}, {0x004F, 0x0301, 0x00D3},
    {0x004F, 0x0302, 0x00D4}, {0x004F, 0x0303, 0x00D5}, {0x004F, 0x0308, 0x00D6},
    {0x0055, 0x0300, 0x00D9}, {0x0055, 0x0301, 0x00DA}, {0x0055, 0x0302, 0x00DB},
    {0x0055, 0x0308, 0x00DC}, {0x0059, 0x0301, 0x00DD}, {0x0061, 0x0300, 0x00E0},
    {0x0061, 0x0301, 0x00E1}, {0x0061, 0x0302, 0x00E2}, {0x0061, 0x0303, 0x00E3},
    {0x0061, 0x0308, 0x00E4}, {0x0061, 0x030A, 0x00E5}, {0x0063, 0x0327, 0x00E7},
    {0x0065, 0x0300, 0x00E8}, {0x0065, 0x0301, 0x00E9}, {0x0065, 0x0302, 0x00EA},
    {0x0065, 0x0308, 0x00EB}, {0x0069, 0x0300, 0x00EC}, {0x0069, 0x0301, 0x00ED},
    {0x0069, 0x0302, 0x00EE}, {0x0069, 0x0308, 0x00EF}, {0x006E, 0x0303, 0x00F1},
    {0x006F, 0x0300, 0x00F2}, {0x006F, 0x0301, 0x00F3}, {0x006F, 0x0302, 0x00F4},
    {0x006F, 0x0303, 0x00F5}, {0x006F, 0x0308, 0x00F6}, {0x0075, 0x0300, 0x00F9},
    {0x0075, 0x0301, 0x00FA}, {0x0075, 0x0302, 0x00FB}, {0x0075, 0x0308, 0x00FC},
    {0x0079, 0x0301, 0x00FD}, {0x0079, 0x0308, 0x00FF}, {0x0053, 0x030C, 0x0160},
    {0x0073, 0x030C, 0x0161}, {0x0059, 0x0308, 0x0178}, {0x005A, 0x030C, 0x017D},
    {0x007A, 0x030C, 0x017E},
}};

// Characters that canonical composition replaces by one of the code page's
// own: the Greek question mark and ano teleia, the Greek grave and acute,
// the Kelvin and the Angstrom sign.
constexpr std::array<std::array<char32_t, 2>, 6> Equivalents = {{
    {0x037E, 0x003B},
    {0x0387, 0x00B7},
    {0x1FEF, 0x0060},
    {0x1FFD, 0x00B4},
    {0x212A, 0x004B},
    {0x212B, 0x00C5},
}};

char32_t CanonicalOf(char32_t c) {
    for (const auto& [from, to] : Equivalents) {
        if (from == c) {
            return to;
        }
    }
    return c;
}

// The letter base and mark compose into, or Undefined.
char32_t ComposedOf(char32_t base, char32_t mark) {
    for (const TComposition& c : Compositions) {
        if (c.Base == base && c.Mark == mark) {
            return c.Composed;
        }
    }
    return Undefined;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Every character of the code page lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One step of decoding: the character at the front of text and how many bytes
// it took, or Undefined for the longest broken prefix (at least one byte),
// following the well-formed byte sequences of the Unicode standard. That
// rules out overlong forms, surrogates and anything above U+10FFFF.
struct TDecoded {
    char32_t Character;
    std::size_t Length;
};

TDecoded DecodeOne(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length;
    uint8_t secondLow = 0x80;
    uint8_t secondHigh = 0xBF;
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        return {Undefined, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size()) {
            return {Undefined, i};
        }
        const auto next = static_cast<uint8_t>(text[i]);
        const uint8_t low = i == 1 ? secondLow : 0x80;
        const uint8_t high = i == 1 ? secondHigh : 0xBF;
        if (next < low || next > high) {
            return {Undefined, i};
        }
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    char32_t last = Undefined;  // the character of out's last byte
    while (!utf8.empty()) {
        const TDecoded d = DecodeOne(utf8);
        utf8.remove_prefix(d.Length);
        const char32_t c = CanonicalOf(d.Character);
        if (const char32_t composed = ComposedOf(last, c); composed != Undefined) {
            out.back() = ByteOf(composed);
            last = composed;
            continue;
        }
        out += c == Undefined ? '?' : ByteOf(c);
        last = c;
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() * 2);
    for (const char byte : cp1252) {
        AppendUtf8(out, CharacterOf(static_cast<uint8_t>(byte)));
    }
    return out;
}

}  // namespace zandvonk
