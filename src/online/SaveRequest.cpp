/*
 * Assembles the JSON text of a save upload and turns the account's stored save date into the
 * number sent with it.
 */
#include "online/SaveRequest.h"

#include <charconv>

#include "engine/Json.h"

std::string SaveRequest::ToString() const {
    return "{\"state\":" + state.ToString() + ",\"lang\":" + Engine::ToJsonText(lang) +
           ",\"previous\":" + std::to_string(previous) + "}";
}

std::int64_t SaveRequest::PreviousOf(const std::optional<std::string>& saveDate) {
    if (!saveDate) return 0;
    std::int64_t value = 0;
    const char* end = saveDate->data() + saveDate->size();
    const auto [last, error] = std::from_chars(saveDate->data(), end, value);
    // The whole text must be one number: "123" gives 123, while "123x", an empty text or a value
    // too large for 64 bits gives 0.
    return error == std::errc() && last == end ? value : 0;
}
