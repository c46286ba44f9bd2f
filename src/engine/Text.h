#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// One argument of Text::Format: a whole number, a real number or a text.
struct FormatArg {
    std::variant<std::int64_t, double, std::string> value;

    FormatArg(bool) = delete;
    template <std::integral T>
    FormatArg(T v) : value(static_cast<std::int64_t>(v)) {}
    FormatArg(double v) : value(v) {}
    // A float takes the double of its shortest text, so 0.1f formats as 0.1.
    FormatArg(float v);
    FormatArg(std::string v) : value(std::move(v)) {}
    FormatArg(std::string_view v) : value(std::string(v)) {}
    FormatArg(const char* v) : value(std::string(v)) {}
};

// Separators of the number formats. The defaults are the culture-invariant ones.
struct NumberFormat {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
};

struct Date {
    int year = 1970, month = 1, day = 1;

    // Midnight UTC of the day.
    std::int64_t UnixSeconds() const;
    bool operator==(const Date&) const = default;
};

class Text {
public:
    // Composite formatting: "{index[,alignment][:format]}" with "{{" and "}}" for braces. A positive
    // alignment pads on the left, a negative one on the right. Number formats: "D<n>" (whole numbers only),
    // "F<n>", "N<n>", "P<n>" ("n %"), "G" or none (shortest text that reads back), and custom patterns of
    // "0", "#", ".", "," and "%" with literal text around them ("00", "0.00", "#,##0"). Halves round away
    // from zero on the exact value; a value that rounds to zero has no sign. Texts ignore the format. A bad
    // format string logs an error and is returned as it stands.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatList(format, {FormatArg(args)...});
    }
    static std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);
    // One value with one format, as composite formatting does it for an item.
    static std::string FormatNumber(const FormatArg& value, std::string_view format,
                                    const NumberFormat& numberFormat = {});

    // Exact date parsing with the patterns "yyyy" (four digits), "MM" and "dd" (two digits each); every other
    // pattern character must appear as it stands. No white space is allowed.
    static std::optional<Date> ParseDateExact(std::string_view text, std::string_view pattern);

    // Percent-encodes every UTF-8 byte but the unreserved characters A-Z a-z 0-9 - _ . ~ (RFC 3986, as
    // Uri.EscapeDataString does); a space becomes "%20".
    static std::string EscapeURL(std::string_view text);

    // Strips white space (every Unicode White_Space code point) at both ends.
    static std::string Trim(std::string_view text);
    // The parts between the separator's occurrences, from the left, empty parts kept: one part for a text
    // without it. The separator must not be empty.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);

    // UTF-8 <-> code points. Malformed UTF-8 reads as U+FFFD per bad byte.
    static std::u32string ToCodePoints(std::string_view utf8);
    static std::string ToUtf8(std::u32string_view codePoints);
    static std::string ToUtf8(char32_t codePoint);
    // The length in UTF-16 units: two for a code point past U+FFFF, one for any other.
    static int Utf16Length(std::string_view utf8);
    // The longest start of the text of at most `units` UTF-16 units.
    static std::string Utf16Prefix(std::string_view utf8, int units);

    // The double nearest to the float's shortest round-trip text, and back: NarrowToFloat(WidenFloat(f)) == f
    // for every float, which a plain cast does not always give.
    static double WidenFloat(float value);
    static float NarrowToFloat(double value);
};

// A regular expression (Perl syntax, PCRE2) matched on code points, so classes such as "[А-Яа-я]" and "\w"
// cover non-ASCII letters; matching needs no stack in proportion to the text. A bad pattern logs an error and
// never matches.
class Regex {
public:
    explicit Regex(std::string_view pattern);

    bool Valid() const { return impl_ != nullptr; }
    // Whether the expression matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    // The first match: element 0 is the whole match, then the groups (empty when a group took no part).
    std::optional<std::vector<std::string>> Match(std::string_view text) const;
    // Replaces every match, left to right without overlaps, by what the evaluator returns for it.
    std::string Replace(std::string_view text,
                        const std::function<std::string(const std::vector<std::string>&)>& evaluator) const;

private:
    struct Impl;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace Engine
