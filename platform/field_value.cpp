/*
 * Reads a field's value as a number or as text, turning text into a number only when all of it is
 * a plain decimal.
 */
#include "platform/field_value.h"

#include <charconv>

namespace pelkora {

std::optional<std::int64_t> FieldValue::asNumber() const {
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return *number;
    const auto* text = std::get_if<std::string>(&value_);
    if (!text || text->empty()) return std::nullopt;
    std::int64_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // from_chars takes a leading minus but no plus or spaces; "12a" stops before its end and a
    // value beyond 64 bits sets an error, both giving nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::string FieldValue::asText() const {
    if (const auto* number = std::get_if<std::int64_t>(&value_)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    return {};
}

}  // namespace pelkora
