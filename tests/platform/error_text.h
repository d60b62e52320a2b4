// The text of the error an action throws, for tests that look at what a
// refusal says.
#pragma once

#include <functional>
#include <string>

namespace pelkora::testing {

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

}  // namespace pelkora::testing
