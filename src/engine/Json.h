#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/JsonFwd.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Text.h"
#include "engine/detail/JsonObject.h"

namespace Engine {

// Parses JSON text. Failure gives nullopt and logs an error, or hands the parser's message to the caller
// instead when it passes an error string. Arrays and objects nested deeper than 512 levels are refused.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
// Hands the parser's events for the text to `handler`, within ParseJson's limits, building no tree. False
// when the text is unsound or nested too deep, or the handler stopped.
bool StreamJson(std::string_view text, nlohmann::json_sax<Json>& handler);
// Compact text (no white space between tokens), UTF-8 as it stands; malformed UTF-8 in strings becomes
// U+FFFD.
std::string DumpJson(const Json& json);

// Records (ENGINE_JSON_FIELDS, engine/JsonRecord.h). A record lists its members once, in JSON order, and gets
// both directions:
//
//     struct SQuest {
//         std::string Name;
//         int State = 0;
//         ENGINE_JSON_FIELDS(Name, State)
//     };
//
// The key is the member's name. A record whose keys differ from its member names writes the function that the
// macro makes itself: template <class Self, class Visit> static void JsonVisit(Self& self, Visit&& visit)
// calling visit("key", self.member) for each member in order.
//
// Mapping: bool; integers and enums as JSON integers; float written as its shortest text, so it reads back to
// the same float (a non-finite one is written as null, as JSON has no such numbers); double; std::string;
// std::vector of any of these; Vector3 as {"x","y","z"}; Color as {"r","g","b","a"}; Json as it stands;
// nested records; std::optional of any of these, a record member left out while it holds none (null
// elsewhere). Read only: std::shared_ptr<const T> of a class with a static T::FromJson(const Json&) giving
// the shared value (null when it fails, which it reports itself), so that copies of a record read once share
// what it made. Reading starts from the record's defaults: absent or null members keep them, unknown
// members are ignored, and a member of the wrong kind (or an integer or float out of range) fails the whole
// read.
template <class T>
Json ToJson(const T& value);
// The text DumpJson(ToJson(value)) gives, written straight from the value without building a tree.
template <class T>
std::string ToJsonText(const T& value);
template <class T>
std::optional<T> FromJson(const Json& json, std::string* error = nullptr);
// The same mapping into an existing record (one that cannot be copied); on failure it may be half read.
template <class T>
bool ReadJson(const Json& json, T& value, std::string* error = nullptr);

// A lenient reader of a JSON tree: a missing member or element reads as an empty node, and a value of the
// wrong kind reads as 0, "" or false. Numbers may also be given as text ("12" reads as 12 with AsInt).
class JsonNode {
public:
    JsonNode() = default;
    JsonNode(const Json& json) : json_(&json) {}

    bool Exists() const { return json_ && !json_->is_null(); }
    bool IsObject() const { return json_ && json_->is_object(); }
    bool IsArray() const { return json_ && json_->is_array(); }
    bool IsString() const { return json_ && json_->is_string(); }
    bool IsNumber() const { return json_ && json_->is_number(); }
    const Json* Raw() const { return json_; }

    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](size_t index) const;
    // Members of an object or elements of an array.
    size_t Count() const;
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    std::vector<JsonNode> Elements() const;

    // Whole numbers only: 2.5 and "2.5" read as 0, as does a value outside the type's range.
    int AsInt() const;
    // AsInt's number; none where AsInt reads 0 for want of a whole number.
    std::optional<int> ToInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    // true and false, also as the texts "true" and "false" in any letter case.
    bool AsBool() const;
    std::string AsString() const;

private:
    const Json* json_ = nullptr;
};

// ---- implementation ----

namespace detail {

struct NoVisit {
    template <class M>
    void operator()(const char*, M&) const {}
};

template <class T>
concept JsonRecord = requires(T& value) {
    T::JsonVisit(value, NoVisit{});
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedConst : std::false_type {};
template <class T>
struct IsSharedConst<std::shared_ptr<const T>> : std::true_type {
    using Made = T;
};

// A record member is written unless it is an optional holding none.
template <class T>
bool Written(const T& member) {
    if constexpr (IsOptional<T>::value)
        return member.has_value();
    else
        return true;
}

// Thrown inside FromJson only; each level adds its step of the member path on the way out.
class JsonMappingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    void Prepend(std::string_view step) { path_.insert(0, step); }
    std::string Message() const;

private:
    std::string path_;
};

[[noreturn]] void ThrowMappingError(const Json& json, const char* expected);
void ReportMappingError(const JsonMappingError& e, std::string* error);

template <class T>
void Write(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = Text::WidenFloat(value);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, Json>) {
        out = value;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        out = Json::object();
        Write(out["x"], value.x);
        Write(out["y"], value.y);
        Write(out["z"], value.z);
    } else if constexpr (std::is_same_v<T, Color>) {
        out = Json::object();
        Write(out["r"], value.r);
        Write(out["g"], value.g);
        Write(out["b"], value.b);
        Write(out["a"], value.a);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            Write(out, *value);
        else
            out = nullptr;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value)
            Write(out.emplace_back(), static_cast<const typename T::value_type&>(element));
    } else if constexpr (JsonRecord<T>) {
        out = Json::object();
        T::JsonVisit(value, [&out](const char* key, const auto& member) {
            if (Written(member)) Write(out[key], member);
        });
    } else {
        static_assert(!sizeof(T), "this type has no JSON mapping");
    }
}

// Text of a string and of a double as DumpJson writes them.
void AppendText(std::string& out, std::string_view text);
void AppendNumber(std::string& out, double value);

template <class T>
void WriteText(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        WriteText(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    } else if constexpr (std::is_same_v<T, float>) {
        AppendNumber(out, Text::WidenFloat(value));
    } else if constexpr (std::is_same_v<T, double>) {
        AppendNumber(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendText(out, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        out += DumpJson(value);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        out += "{\"x\":";
        WriteText(out, value.x);
        out += ",\"y\":";
        WriteText(out, value.y);
        out += ",\"z\":";
        WriteText(out, value.z);
        out += '}';
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteText(out, *value);
        else
            out += "null";
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!std::exchange(first, false)) out += ',';
            WriteText(out, static_cast<const typename T::value_type&>(element));
        }
        out += ']';
    } else if constexpr (JsonRecord<T>) {
        out += '{';
        bool first = true;
        T::JsonVisit(value, [&out, &first](const char* key, const auto& member) {
            if (!Written(member)) return;
            if (!std::exchange(first, false)) out += ',';
            AppendText(out, key);
            out += ':';
            WriteText(out, member);
        });
        out += '}';
    } else {
        static_assert(!sizeof(T), "this type has no JSON mapping");
    }
}

template <class I>
I ReadInteger(const Json& in) {
    if (!in.is_number_integer()) ThrowMappingError(in, "a whole number");
    if (in.is_number_unsigned()) {
        if (const auto v = in.get<std::uint64_t>(); std::in_range<I>(v)) return static_cast<I>(v);
    } else if (const auto v = in.get<std::int64_t>(); std::in_range<I>(v)) {
        return static_cast<I>(v);
    }
    ThrowMappingError(in, "a whole number in range");
}

template <class T>
void Read(const Json& in, T& value);

// An absent or null member keeps its value.
template <class T>
void ReadMember(const Json& object, const char* key, T& member) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    try {
        Read(*it, member);
    } catch (JsonMappingError& e) {
        e.Prepend(std::string(".") + key);
        throw;
    }
}

template <class T>
void Read(const Json& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) ThrowMappingError(in, "true or false");
        value = in.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in));
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(in);
    } else if constexpr (std::is_same_v<T, float>) {
        if (!in.is_number()) ThrowMappingError(in, "a number");
        // One beyond the float's range would read as an infinity, which writes back as null; a double
        // under FLT_MAX plus half its step rounds to FLT_MAX (its shortest text reads above FLT_MAX).
        const double number = in.get<double>();
        if (!(std::abs(number) < static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103))
            ThrowMappingError(in, "a number in float range");
        value = Text::NarrowToFloat(number);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!in.is_number()) ThrowMappingError(in, "a number");
        value = in.get<double>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) ThrowMappingError(in, "a string");
        value = in.get<std::string>();
    } else if constexpr (std::is_same_v<T, Json>) {
        value = in;
    } else if constexpr (IsSharedConst<T>::value) {
        value = IsSharedConst<T>::Made::FromJson(in);
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            typename T::value_type read{};
            Read(in, read);
            value = std::move(read);
        }
    } else if constexpr (std::is_same_v<T, Vector3>) {
        if (!in.is_object()) ThrowMappingError(in, "an object");
        ReadMember(in, "x", value.x);
        ReadMember(in, "y", value.y);
        ReadMember(in, "z", value.z);
    } else if constexpr (std::is_same_v<T, Color>) {
        if (!in.is_object()) ThrowMappingError(in, "an object");
        ReadMember(in, "r", value.r);
        ReadMember(in, "g", value.g);
        ReadMember(in, "b", value.b);
        ReadMember(in, "a", value.a);
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array()) ThrowMappingError(in, "an array");
        value.clear();
        for (size_t i = 0; i < in.size(); ++i) {
            typename T::value_type element{};
            try {
                if (!in[i].is_null()) Read(in[i], element);
            } catch (JsonMappingError& e) {
                e.Prepend("[" + std::to_string(i) + "]");
                throw;
            }
            value.push_back(std::move(element));
        }
    } else if constexpr (JsonRecord<T>) {
        if (!in.is_object()) ThrowMappingError(in, "an object");
        T::JsonVisit(value, [&in](const char* key, auto& member) { ReadMember(in, key, member); });
    } else {
        static_assert(!sizeof(T), "this type has no JSON mapping");
    }
}

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    Json out;
    detail::Write(out, value);
    return out;
}

template <class T>
std::string ToJsonText(const T& value) {
    std::string out;
    detail::WriteText(out, value);
    return out;
}

template <class T>
bool ReadJson(const Json& json, T& value, std::string* error) {
    try {
        detail::Read(json, value);
    } catch (const detail::JsonMappingError& e) {
        detail::ReportMappingError(e, error);
        return false;
    }
    return true;
}

template <class T>
std::optional<T> FromJson(const Json& json, std::string* error) {
    T value{};
    if (!ReadJson(json, value, error)) return std::nullopt;
    return value;
}

}  // namespace Engine
