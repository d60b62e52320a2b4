// Windows-1251 text: the game keeps its texts as 8-bit Windows-1251 bytes and
// converts only at its edges (widgets, SQLite, source literals).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pelkora::cp1251 {

// Unicode code point of a Windows-1251 byte; 0x98 has none and gives U+FFFD.
constexpr char32_t kNoCharacter = 0xFFFD;

namespace detail {
// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
inline constexpr std::array<char16_t, 64> kHighTable = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
}  // namespace detail

constexpr char32_t toUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return char32_t(0x0410 + (byte - 0xC0));
    return detail::kHighTable[byte - 0x80];
}

// The byte for a code point, or -1 when Windows-1251 cannot hold it.
constexpr int fromUnicode(char32_t cp) {
    if (cp < 0x80) return int(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return int(0xC0 + (cp - 0x0410));
    if (cp == kNoCharacter) return -1;
    for (std::size_t i = 0; i < detail::kHighTable.size(); ++i)
        if (detail::kHighTable[i] == cp) return int(0x80 + i);
    return -1;
}

// Windows-1251 bytes to UTF-8.
std::string toUtf8(std::string_view text);

// UTF-8 to Windows-1251 bytes; nothing when the text holds a character that
// Windows-1251 cannot hold or is not valid UTF-8.
std::optional<std::string> fromUtf8(std::string_view utf8);

// Windows-1251 bytes to UTF-16, for the widgets.
std::u16string toUtf16(std::string_view text);

// UTF-16 to Windows-1251 bytes; nothing when a character cannot be held.
std::optional<std::string> fromUtf16(std::u16string_view utf16);

namespace detail {
template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
};

// Decodes one UTF-8 sequence at i and advances i past it.
constexpr char32_t decodeUtf8(const char* s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0) {
        char32_t cp = (b & 0x1F) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
        i += 2;
        return cp;
    }
    if ((b & 0xF0) == 0xE0) {
        char32_t cp = (b & 0x0F) << 12 | (static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6 |
                      (static_cast<unsigned char>(s[i + 2]) & 0x3F);
        i += 3;
        return cp;
    }
    throw "literal holds a character outside the Basic Multilingual Plane";
}

template <Utf8Literal S>
consteval std::size_t encodedLength() {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < sizeof(S.chars);) {
        if (fromUnicode(decodeUtf8(S.chars, i)) < 0) throw "literal holds a character Windows-1251 cannot hold";
        ++n;
    }
    return n;
}

template <Utf8Literal S>
struct Encoded {
    static constexpr auto data = [] {
        std::array<char, encodedLength<S>() + 1> out{};
        std::size_t n = 0;
        for (std::size_t i = 0; i + 1 < sizeof(S.chars);)
            out[n++] = static_cast<char>(fromUnicode(decodeUtf8(S.chars, i)));
        return out;
    }();
};
}  // namespace detail

}  // namespace pelkora::cp1251

namespace pelkora {
// The line break of the game's texts.
inline constexpr std::string_view kLineBreak = "\r\n";

// "Модель"_cp is the Windows-1251 form of a UTF-8 source literal, made at compile time.
template <cp1251::detail::Utf8Literal S>
constexpr std::string_view operator""_cp() {
    return {cp1251::detail::Encoded<S>::data.data(), cp1251::detail::Encoded<S>::data.size() - 1};
}
}  // namespace pelkora
