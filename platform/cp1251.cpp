/*
 * Converts Windows-1251 byte strings to and from UTF-8 and UTF-16 through toUnicode and
 * fromUnicode. A conversion from Unicode fails as a whole, giving nothing, at the first character
 * the code page lacks or, for UTF-8, at the first malformed sequence.
 */
#include "platform/cp1251.h"

namespace pelkora::cp1251 {

namespace {

void appendUtf8(std::string& out, char32_t cp) {
    // Three bytes are always enough here: toUnicode gives no code point above U+FFFF.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Next code point of a UTF-8 text, or nothing on a malformed sequence.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else
        return std::nullopt;
    // The last continuation byte sits at i + extra and must lie before the end; a sequence cut off
    // by the end of the text fails here.
    if (i + extra >= s.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        // Six bits come from each continuation byte: lead 0xC2 then 0xA0 gives 0x02 << 6 | 0x20 =
        // 0xA0.
        cp = cp << 6 | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

}  // namespace

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) appendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto cp = nextUtf8(utf8, i);
        if (!cp) return std::nullopt;
        const int byte = fromUnicode(*cp);
        if (byte < 0) return std::nullopt;
        out += static_cast<char>(byte);
    }
    return out;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    // One unit per byte, since toUnicode gives no code point above U+FFFF.
    for (char c : text) out += static_cast<char16_t>(toUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> fromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (char16_t unit : utf16) {
        // Each half of a surrogate pair is a unit the code page lacks, so any character above
        // U+FFFF fails here.
        const int byte = fromUnicode(unit);
        if (byte < 0) return std::nullopt;
        out += static_cast<char>(byte);
    }
    return out;
}

}  // namespace pelkora::cp1251
