// The text of the error an action throws, for tests that look at what a
// refusal says.
#pragma once

#include <functional>
#include <regex>
#include <string>

namespace pelkora::test {

// What the Error thrown by action says; empty when action throws none.
template <typename Error>
std::string errorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

// True when a message holds two Latin words in a row: a library's English text
// (a path, a table or a field name is one word).
inline bool hasEnglishPhrase(const std::string& message) {
    static const std::regex phrase("[A-Za-z]+ [A-Za-z]+");
    return std::regex_search(message, phrase);
}

}  // namespace pelkora::test
