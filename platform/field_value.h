#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace pelkora {

// The value of one field of a record: no value (null), a whole number, or a
// Windows-1251 text.
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(std::int64_t number) : value_(number) {}
    FieldValue(std::string text) : value_(std::move(text)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<std::int64_t>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    // The number, or nothing for null and for text that is not a plain decimal number.
    std::optional<std::int64_t> asNumber() const;
    // Plain decimal for a number, the text itself, the empty text for null.
    std::string asText() const;

    bool operator==(const FieldValue&) const = default;

private:
    std::variant<std::monostate, std::int64_t, std::string> value_;
};

}  // namespace pelkora
