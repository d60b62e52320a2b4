// Names of tables and fields as SQLite compares them.
#pragma once

#include <algorithm>
#include <string_view>

namespace pelkora {

// True when two names are the same to SQLite: equal but for the case of the letters A to Z.
inline bool sameSqlName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace pelkora
