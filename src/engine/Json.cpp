/*
 * Parses and writes JSON text and gives lenient read access to a parsed tree. Both ways of parsing
 * first pass the text through TooDeep, so the nesting limit holds before any tree or handler sees
 * it. The detail helpers write single values in the same form as DumpJson and build the messages
 * for mapping errors. JsonNode reads through a pointer into the tree, so the tree must outlive its
 * nodes; a missing or unsuitable value reads as an empty node, zero, false or empty text instead
 * of failing.
 */
#include "engine/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Log.h"

namespace Engine {

namespace {

// The parser itself does not recurse, but copying or writing a document does, once per level.
constexpr int kMaxJsonDepth = 512;

// Counts open brackets in one pass without checking that they match, which is left to the parser.
// 512 nested arrays pass and the 513th opening bracket is refused.
bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are still taken as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    std::string message;
    if (TooDeep(text)) {
        message = "Cannot parse JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } else {
        try {
            return Json::parse(text);
        } catch (const Json::exception& e) {
            message = std::string("Cannot parse JSON: ") + e.what();
        }
    }
    // The message goes either to the caller or to the log, not to both; on success error is left
    // untouched.
    if (error)
        *error = message;
    else
        Debug::LogError(message);
    return std::nullopt;
}

// False covers text nested too deep, malformed text and a handler that stopped the parse. The
// handler may already have received events by then, so discard what it gathered.
bool StreamJson(std::string_view text, nlohmann::json_sax<Json>& handler) {
    if (TooDeep(text)) return false;
    try {
        return Json::sax_parse(text, &handler);
    } catch (const Json::exception&) {
        return false;
    }
}

// Writes compactly on one line. Invalid UTF-8 is replaced with U+FFFD, where the library's default
// would throw.
std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

// Appends the text with its quotes. The plain path saves building a Json value; a"b takes the
// other one and comes out as "a\"b".
void AppendText(std::string& out, std::string_view text) {
    // Plain printable ASCII stands as it is; anything else takes the tree's escaping and UTF-8 repair.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) {
        out += DumpJson(Json(text));
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

void AppendNumber(std::string& out, double value) {
    // JSON has no form for infinity or NaN, and the digit conversion below accepts only finite
    // values.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[64];
    out.append(digits,
               nlohmann::detail::to_chars(digits, digits + sizeof digits, value));  // the dump's digits
}

void ThrowMappingError(const Json& json, const char* expected) {
    throw JsonMappingError(std::string("expected ") + expected + ", found " + json.type_name());
}

std::string JsonMappingError::Message() const {
    if (path_.empty()) return what();
    // A leading '.' is dropped, so the path ".a" reads "a: ..." while one that starts with '['
    // stays whole.
    return path_.substr(path_[0] == '.' ? 1 : 0) + ": " + what();
}

void ReportMappingError(const JsonMappingError& e, std::string* error) {
    const std::string text = "Cannot read JSON record: " + e.Message();
    if (error)
        *error = text;
    else
        Debug::LogError(text);
}

}  // namespace detail

namespace {

// Reads a whole number from an integer, a float without a fraction or a string, and gives none
// when the value does not fit I, so nothing is wrapped or cut off.
template <class I>
std::optional<I> WholeNumber(const Json* json) {
    if (!json) return std::nullopt;
    if (json->is_number_integer()) {
        // Unsigned values are read as such because those above the signed 64-bit maximum would
        // turn negative in the other branch.
        if (json->is_number_unsigned()) {
            const auto v = json->get<std::uint64_t>();
            return std::in_range<I>(v) ? std::optional<I>(static_cast<I>(v)) : std::nullopt;
        }
        const auto v = json->get<std::int64_t>();
        return std::in_range<I>(v) ? std::optional<I>(static_cast<I>(v)) : std::nullopt;
    }
    if (json->is_number_float()) {
        const double v = json->get<double>();
        // The upper bound is the negated minimum, a power of two that a double holds exactly; the
        // 64-bit maximum would round. For int, 2147483647.0 passes and 2147483648.0 does not. NaN
        // fails the first test, as it equals nothing.
        if (v != std::trunc(v) || v < static_cast<double>(std::numeric_limits<I>::min()) ||
            v >= -static_cast<double>(std::numeric_limits<I>::min()))
            return std::nullopt;
        return static_cast<I>(v);
    }
    if (json->is_string()) {
        const auto& text = json->get_ref<const std::string&>();
        I v = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // The whole string must be used up: "42" is read, while "42 ", "4.0" and "" give none.
        return r.ec == std::errc() && r.ptr == text.data() + text.size() ? std::optional<I>(v) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// A missing key gives an empty node, so lookups can be chained without checking each step.
JsonNode JsonNode::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    const auto it = json_->find(key);
    return it == json_->end() ? JsonNode() : JsonNode(*it);
}

JsonNode JsonNode::operator[](size_t index) const {
    if (!IsArray() || index >= json_->size()) return {};
    return JsonNode((*json_)[index]);
}

size_t JsonNode::Count() const {
    return IsObject() || IsArray() ? json_->size() : 0;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    if (IsObject())
        for (const auto& [key, value] : json_->items()) members.emplace_back(key, JsonNode(value));
    return members;
}

std::vector<JsonNode> JsonNode::Elements() const {
    std::vector<JsonNode> elements;
    if (IsArray())
        for (const auto& value : *json_) elements.emplace_back(value);
    return elements;
}

int JsonNode::AsInt() const {
    return ToInt().value_or(0);
}

// Tells a missing or unreadable value from a real 0, which AsInt does not: 3000000000 gives none
// here and 0 there.
std::optional<int> JsonNode::ToInt() const {
    return WholeNumber<int>(json_);
}

std::int64_t JsonNode::AsLong() const {
    return WholeNumber<std::int64_t>(json_).value_or(0);
}

double JsonNode::AsDouble() const {
    if (!json_) return 0;
    if (json_->is_number()) return json_->get<double>();
    if (json_->is_string()) {
        const auto& text = json_->get_ref<const std::string&>();
        double v = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars also accepts "inf" and "nan", hence the finite test; "1.5x" and "1e999" read
        // as 0 too.
        return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(v) ? v : 0;
    }
    return 0;
}

float JsonNode::AsFloat() const {
    return Text::NarrowToFloat(AsDouble());
}

bool JsonNode::AsBool() const {
    if (!json_) return false;
    if (json_->is_boolean()) return json_->get<bool>();
    if (json_->is_string()) {
        const auto& text = json_->get_ref<const std::string&>();
        // The length is compared first because std::equal takes its count from text alone. "TRUE"
        // counts as true; the number 1 is neither boolean nor string and reads as false.
        return text.size() == 4 && std::equal(text.begin(), text.end(), "true", [](char a, char b) {
                   return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
               });
    }
    return false;
}

// Numbers are not converted: 5 gives an empty string, and only "5" gives its text.
std::string JsonNode::AsString() const {
    return IsString() ? json_->get<std::string>() : std::string();
}

}  // namespace Engine
