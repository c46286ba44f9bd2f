/*
 * Reads single parameters back, with a default for a missing key, and turns values into the texts
 * that MapToString joins into entries.
 */
#include "analytics/sdk/CustomParams.h"

#include <charconv>

namespace BackOfficeSDK {

std::int64_t CustomParams::GetLong(std::string_view key) const {
    const std::int64_t* value = longs_.Find(key);
    return value ? *value : 0;
}

// An absent key and a stored null both come back as nullopt; ContainsString tells them apart.
std::optional<std::string> CustomParams::GetString(std::string_view key) const {
    const std::optional<std::string>* value = strings_.Find(key);
    return value ? *value : std::nullopt;
}

double CustomParams::GetDouble(std::string_view key) const {
    const double* value = doubles_.Find(key);
    return value ? *value : 0;
}

// Keeps 15 significant digits, so 0.1 + 0.2 gives "0.3".
std::string ValueText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

std::string ValueText(std::int64_t value) {
    return std::to_string(value);
}

std::string ValueText(const std::optional<std::string>& value) {
    if (!value) return {};
    std::string text;
    text.reserve(value->size());
    for (const char c : *value) text += c == '\n' || c == '\r' ? ' ' : c;
    // The replacement keeps the length, so the search goes on right after it.
    for (std::size_t at = text.find("bo_sep"); at != std::string::npos; at = text.find("bo_sep", at + 6))
        text[at + 2] = '-';
    return text;
}

}  // namespace BackOfficeSDK
