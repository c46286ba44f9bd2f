/*
 * Turns values into text and text into values: number and composite formatting, exact dates, URL
 * escaping, trimming, splitting and conversion between UTF-8, code points and UTF-16 lengths.
 * FormatList cuts a format string into items and hands each to FormatNumber, which picks a layout
 * by the format's first letter. The fixed, grouped, percent and custom layouts work on the Digits
 * of ExactDigits, so rounding happens on decimal text and not in floating point; General prints
 * the shortest round-trip text instead. The code-point methods all decode through ToCodePoints, so
 * malformed bytes are treated the same way in each. No state is kept between calls.
 */
#include "engine/Text.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/Log.h"

namespace Engine {

namespace {

// ---- numbers ----

// A number as its sign and exact decimal digits: integer part and fraction, no leading or trailing zeros.
struct Digits {
    // Taken from the source value and left alone by rounding, so it can be true while the digits
    // are all zero; Sign settles that case.
    bool negative = false;
    // Empty for a magnitude below one. Fixed and the "D" format put in a "0" themselves, while
    // Custom leaves it empty unless the pattern asks for digits, so 0.5 under "#.##" gives ".5".
    std::string integer;
    std::string fraction;

    // Looks at the characters and not at emptiness, because rounding and padding can leave a
    // fraction such as "00".
    bool IsZero() const {
        return integer.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Needs a finite number: a text argument would make std::get throw, and an infinity or NaN has no
// digits. FormatNumber sorts out both before it gets here.
Digits ExactDigits(const FormatArg& arg) {
    Digits d;
    if (const auto* i = std::get_if<std::int64_t>(&arg.value)) {
        d.negative = *i < 0;
        // Negating in unsigned arithmetic keeps the smallest int64 valid: its magnitude,
        // 9223372036854775808, does not fit in the signed type.
        const std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(*i) : *i;
        d.integer = std::to_string(magnitude);
    } else {
        const double v = std::get<double>(arg.value);
        // False for -0.0, so negative zero carries no sign.
        d.negative = v < 0;
        // Fixed notation with 1074 decimals is the exact binary value.
        char buffer[1500];
        // The longest output is 309 integer digits, the point and 1074 decimals, 1384 characters
        // in all, which fits the buffer.
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::fixed, 1074);
        const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
        const size_t point = text.find('.');
        d.integer = std::string(text.substr(0, point));
        if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
    }
    // With only zeros the search gives npos, which min turns into the full length, so "0" becomes
    // empty.
    d.integer.erase(0, std::min(d.integer.find_first_not_of('0'), d.integer.size()));
    // With only zeros npos + 1 wraps to 0 and the whole fraction goes. 0.5 ends as an empty
    // integer and the fraction "5".
    d.fraction.erase(d.fraction.find_last_not_of('0') + 1);
    return d;
}

// Multiplies by 100 by moving two digits across the point, which keeps the value exact where a
// floating-point product could round. 0.125 goes from "" and "125" to "12" and "5"; 0.5 is first
// padded to "50".
void Scale100(Digits& d) {
    while (d.fraction.size() < 2) d.fraction += '0';
    d.integer += d.fraction.substr(0, 2);
    d.fraction.erase(0, 2);
    d.integer.erase(0, std::min(d.integer.find_first_not_of('0'), d.integer.size()));
}

// Rounds to `decimals` fraction digits, halves away from zero.
void Round(Digits& d, size_t decimals) {
    // A fraction that is already short enough is not padded here; callers that need a fixed width
    // do that themselves.
    if (d.fraction.size() <= decimals) return;
    // The digits are exact, so the first dropped one decides alone. The double written 2.675 is
    // really 2.67499..., so two decimals give 2.67.
    const bool up = d.fraction[decimals] >= '5';
    d.fraction.resize(decimals);
    if (!up) return;
    // Joining both parts lets a carry run across the point. For 9.96 at one decimal, "99" turns
    // into "00", gets a leading "1" and is split again as "10" and "0".
    std::string all = d.integer + d.fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0 && all[static_cast<size_t>(i)] == '9'; --i) all[static_cast<size_t>(i)] = '0';
    // i is -1 when every digit was a 9 or there were none, as for 0.6 at zero decimals; both cases
    // need a new leading digit.
    if (i >= 0)
        ++all[static_cast<size_t>(i)];
    else
        all.insert(all.begin(), '1');
    // Measured after the possible insertion, so the extra digit falls to the integer part and the
    // fraction keeps its length.
    const size_t integerLength = all.size() - decimals;
    d.integer = all.substr(0, integerLength);
    d.fraction = all.substr(integerLength);
}

// A separator goes before a digit when the count of digits from it to the end is a multiple of
// three: in "1234567" that is at six and at three left, giving "1,234,567". Expects bare digits
// without a sign.
std::string Group(const std::string& integer, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) out += separator;
        out += integer[i];
    }
    return out;
}

// Call it after Round, so that a value rounded away to zero loses its minus: -0.004 at two
// decimals prints "0.00".
std::string Sign(const Digits& d) {
    return d.negative && !d.IsZero() ? "-" : "";
}

// Takes its own copy of the digits because it rounds and pads them. Exactly `decimals` fraction
// digits come out, and no separator when that is zero.
std::string Fixed(Digits d, size_t decimals, bool grouped, const NumberFormat& nf) {
    Round(d, decimals);
    d.fraction.resize(decimals, '0');
    std::string integer = d.integer.empty() ? "0" : d.integer;
    std::string out = Sign(d) + (grouped ? Group(integer, nf.groupSeparator) : integer);
    if (decimals > 0) out += nf.decimalSeparator + d.fraction;
    return out;
}

// Shortest text that reads back; exponent form for exponents below -4 or from 15 on.
std::string General(const FormatArg& arg, const NumberFormat& nf) {
    // Whole numbers are printed in full and never reach the exponent form.
    if (const auto* i = std::get_if<std::int64_t>(&arg.value)) return std::to_string(*i);
    const double v = std::get<double>(arg.value);
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    // Also catches -0.0, which compares equal to zero and so prints without a sign.
    if (v == 0) return "0";
    // Without a precision, to_chars writes the fewest digits that read back to the same double,
    // far fewer than the buffer holds.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string mantissa(text.substr(0, e));
    // Dropping the point leaves bare digits with the first one worth 10^exponent: 12.5 arrives as
    // "1.25e+01" and becomes "125" with exponent 1.
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a '+' has to be stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    std::string out = v < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        // One digit stands before the separator and the exponent has at least two digits: 1.5e-7
        // gives "1.5E-07" and 1e20 gives "1E+20".
        out += mantissa.substr(0, 1);
        if (mantissa.size() > 1) out += nf.decimalSeparator + mantissa.substr(1);
        const int magnitude = std::abs(exponent);
        out +=
            std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    } else if (exponent < 0) {
        // 0.00012 has the digits "12" and exponent -4, so three zeros go between the separator and
        // the digits.
        out += "0" + nf.decimalSeparator + std::string(static_cast<size_t>(-exponent - 1), '0') + mantissa;
    } else {
        // An exponent of n means n + 1 integer digits. 1200 has the digits "12" and exponent 3, so
        // two zeros fill it up; 12.5 is cut after two digits.
        const size_t integerLength = static_cast<size_t>(exponent) + 1;
        if (mantissa.size() <= integerLength) {
            out += mantissa + std::string(integerLength - mantissa.size(), '0');
        } else {
            out += mantissa.substr(0, integerLength) + nf.decimalSeparator + mantissa.substr(integerLength);
        }
    }
    return out;
}

// Custom patterns: literal text, then a run of "0", "#", "." and ",", then literal text.
std::string Custom(const FormatArg& arg, std::string_view format, const NumberFormat& nf) {
    // The min calls here turn npos into a length, so a pattern lacking one of the parts yields an
    // empty view instead of an out-of-range substr.
    const size_t start = std::min(format.find_first_of("0#."), format.size());
    const size_t end = std::min(format.find_first_not_of("0#.,", start), format.size());
    const std::string_view prefix = format.substr(0, start), suffix = format.substr(end);
    const std::string_view number = format.substr(start, end - start);
    const size_t point = std::min(number.find('.'), number.size());
    const std::string_view integerPattern = number.substr(0, point);
    const std::string_view fractionPattern = number.substr(std::min(point + 1, number.size()));

    // The least number of integer digits, counted from the first '0' without commas: "#,##0" gives
    // 1 and "0,000" gives 4.
    size_t integerMinimum = 0;
    if (const size_t firstZero = integerPattern.find('0'); firstZero != std::string_view::npos)
        for (const char c : integerPattern.substr(firstZero)) integerMinimum += c != ',';
    size_t fractionMinimum = 0, fractionMaximum = 0;
    for (const char c : fractionPattern) {
        if (c != '0' && c != '#') continue;
        ++fractionMaximum;
        // Every place up to the last '0' is required, so the minimum is the position of that zero:
        // "0#" after the point gives a minimum of 1 and a maximum of 2.
        if (c == '0') fractionMinimum = fractionMaximum;
    }

    Digits d = ExactDigits(arg);
    // Scaling has to come before rounding: 0.125 under "0%" becomes 12.5 and then "13%". The sign
    // itself is printed as part of the literal text.
    if (format.find('%') != std::string_view::npos) Scale100(d);
    Round(d, fractionMaximum);
    if (d.fraction.size() < fractionMinimum) d.fraction.resize(fractionMinimum, '0');
    std::string integer = d.integer;
    // Zeros are added before grouping so that they are grouped too: 12 under "0,000" becomes
    // "0012" and then "0,012".
    if (integer.size() < integerMinimum) integer.insert(0, integerMinimum - integer.size(), '0');
    const bool grouped = integerPattern.find(',') != std::string_view::npos;
    // The minus goes in front of the literal prefix, so -1.5 under "$0.00" reads "-$1.50".
    std::string out = Sign(d) + std::string(prefix) + (grouped ? Group(integer, nf.groupSeparator) : integer);
    if (!d.fraction.empty()) out += nf.decimalSeparator + d.fraction;
    return out + std::string(suffix);
}

// ---- UTF-8 ----

void AppendUtf8(std::string& out, char32_t c) {
    // Expects a valid code point outside the surrogate range, which is what ToCodePoints delivers.
    // The lead byte holds the top bits and each following byte six more: U+00E9 becomes C3 A9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Works on code points and not bytes, since most of these characters take several bytes in UTF-8.
// The zero-width space U+200B is not in the set.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

// A plain cast of 0.1f would give 0.10000000149011612, and General would print all of it.
FormatArg::FormatArg(float v) : value(Text::WidenFloat(v)) {}

// The order of the checks matters: texts leave first, then infinities and NaN, whatever the
// format, because the layouts below need decimal digits. A format that is not supported is logged
// and the value is printed by General.
std::string Text::FormatNumber(const FormatArg& value, std::string_view format, const NumberFormat& nf) {
    if (std::holds_alternative<std::string>(value.value)) return std::get<std::string>(value.value);
    if (const auto* d = std::get_if<double>(&value.value); d && !std::isfinite(*d)) return General(value, nf);
    if (format.empty()) return General(value, nf);
    const char first = format[0];
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    const char kind = first >= 'a' ? static_cast<char>(first - 'a' + 'A') : first;
    // Only one letter followed by nothing but digits is a standard format; all else, including a
    // word that starts with such a letter, goes to Custom.
    const bool standard = letter && format.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (!standard) return Custom(value, format, nf);
    std::optional<size_t> precision;
    if (format.size() > 1) {
        size_t p = 0;
        // More than three characters means a precision of three or more digits, so 99 is the
        // largest accepted.
        if (format.size() > 3) {
            Debug::LogError("Number format precision too large: \"" + std::string(format) + "\"");
            return General(value, nf);
        }
        std::from_chars(format.data() + 1, format.data() + format.size(), p);
        precision = p;
    }
    const bool whole = std::holds_alternative<std::int64_t>(value.value);
    switch (kind) {
        case 'G':
            // "G" with a precision falls out of the switch to the error below, as does "D" on a
            // real number.
            if (!precision) return General(value, nf);
            break;
        case 'D':
            if (whole) {
                Digits d = ExactDigits(value);
                std::string integer = d.integer.empty() ? "0" : d.integer;
                // The width counts digits and not the sign, so -7 under "D3" gives "-007". Without
                // a precision the test compares with 0 and fails, so the optional is read only
                // when set.
                if (integer.size() < precision.value_or(0))
                    integer.insert(0, *precision - integer.size(), '0');
                return Sign(d) + integer;
            }
            break;
        case 'F':
            return Fixed(ExactDigits(value), precision.value_or(2), false, nf);
        case 'N':
            return Fixed(ExactDigits(value), precision.value_or(2), true, nf);
        case 'P': {
            Digits d = ExactDigits(value);
            Scale100(d);
            return Fixed(d, precision.value_or(2), true, nf) + " %";
        }
        default:
            break;
    }
    Debug::LogError("Unsupported number format \"" + std::string(format) + "\"");
    return General(value, nf);
}

// Copies literal text and replaces items in one pass from the left. The first error drops the
// output built so far and returns the format string itself.
std::string Text::FormatList(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    const auto fail = [&](const std::string& why) {
        Debug::LogError("Bad format string \"" + std::string(format) + "\": " + why);
        return std::string(format);
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first '}', so an item's format cannot contain a brace.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) return fail("unmatched '{'");
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view itemFormat;
        // The colon is split off before the comma is looked for; otherwise the comma in
        // "{0:#,##0}" would be read as the start of an alignment.
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view a = item.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            const auto r = std::from_chars(a.data(), a.data() + a.size(), alignment);
            // A width of a million or more is a broken format, not a layout.
            if (a.empty() || r.ec != std::errc() || r.ptr != a.data() + a.size() || alignment <= -1000000 ||
                alignment >= 1000000)
                return fail("bad alignment");
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        size_t index = 0;
        const auto r = std::from_chars(item.data(), item.data() + item.size(), index);
        // The number must use up the whole item, so "0x" and a leading space are refused, while
        // spaces after the index were stripped above.
        if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size())
            return fail("bad index");
        if (index >= args.size()) return fail("index " + std::to_string(index) + " has no argument");
        std::string text = FormatNumber(args[index], itemFormat);
        const size_t width = static_cast<size_t>(std::abs(alignment));
        // Width is counted in code points, so an accented letter of two bytes still fills one
        // column. "42" with alignment 5 gets three spaces in front, with -5 three behind.
        const size_t length = ToCodePoints(text).size();
        if (length < width) {
            const std::string pad(width - length, ' ');
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

// Counts calendar days from 1970-01-01, so 1970-01-02 gives 86400 and earlier days are negative.
std::int64_t Date::UnixSeconds() const {
    using namespace std::chrono;
    const sys_days days{year_month_day{std::chrono::year{year},
                                       std::chrono::month{static_cast<unsigned>(month)},
                                       std::chrono::day{static_cast<unsigned>(day)}}};
    return static_cast<std::int64_t>(days.time_since_epoch().count()) * 86400;
}

// Walks pattern and text side by side. A field the pattern leaves out keeps its default, so "yyyy"
// alone gives January 1. A lone "M" or "d" is not a field and has to match as a literal.
std::optional<Date> Text::ParseDateExact(std::string_view text, std::string_view pattern) {
    Date date;
    size_t t = 0;
    // Reads exactly `digits` ASCII digits; the position and the target change only on success.
    const auto number = [&](size_t digits, int& target) {
        if (t + digits > text.size()) return false;
        int value = 0;
        for (size_t k = 0; k < digits; ++k) {
            const char c = text[t + k];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        t += digits;
        target = value;
        return true;
    };
    for (size_t p = 0; p < pattern.size();) {
        const std::string_view rest = pattern.substr(p);
        if (rest.starts_with("yyyy")) {
            if (!number(4, date.year)) return std::nullopt;
            p += 4;
        } else if (rest.starts_with("MM")) {
            if (!number(2, date.month)) return std::nullopt;
            p += 2;
        } else if (rest.starts_with("dd")) {
            if (!number(2, date.day)) return std::nullopt;
            p += 2;
        } else {
            if (t >= text.size() || text[t] != pattern[p]) return std::nullopt;
            ++t;
            ++p;
        }
    }
    // Text left over after the pattern is a failure, and so is the year 0000.
    if (t != text.size() || date.year < 1) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{date.year},
                                          std::chrono::month{static_cast<unsigned>(date.month)},
                                          std::chrono::day{static_cast<unsigned>(date.day)}};
    // Checks the day against its month and year, so 2024-02-30 is refused although each field
    // parsed.
    if (!ymd.ok()) return std::nullopt;
    return date;
}

std::string Text::EscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed, and the
        // shift below would index outside kHex. "é" is written as "%C3%A9".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Text::Trim(std::string_view text) {
    const std::u32string points = ToCodePoints(text);
    size_t begin = 0, end = points.size();
    while (begin < end && IsWhiteSpace(points[begin])) ++begin;
    while (end > begin && IsWhiteSpace(points[end - 1])) --end;
    // Text with nothing to strip is returned byte for byte. Otherwise the rest is encoded anew,
    // and malformed bytes in it come out as U+FFFD.
    if (begin == 0 && end == points.size()) return std::string(text);
    return ToUtf8(std::u32string_view(points).substr(begin, end - begin));
}

std::vector<std::string> Text::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t at = text.find(separator, from);
        // An empty separator is found at every position without moving forward, so it must end the
        // loop here; the text then comes back as one part. "a,,b" split at "," gives "a", "" and
        // "b", and a separator at the end leaves a last empty part.
        if (at == std::string_view::npos || separator.empty()) {
            parts.emplace_back(text.substr(from));
            return parts;
        }
        parts.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
}

std::u32string Text::ToCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Stays 0 for a stray continuation byte or an impossible lead byte, which marks the byte
        // as bad.
        size_t length = 0;
        char32_t c = 0, minimum = 0;
        if (b < 0x80) {
            length = 1, c = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2, c = b & 0x1F, minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, c = b & 0x0F, minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, c = b & 0x07, minimum = 0x10000;
        }
        bool good = length > 0 && i + length <= utf8.size();
        for (size_t k = 1; good && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            good = (next & 0xC0) == 0x80;
            c = c << 6 | (next & 0x3F);
        }
        // The minimum rejects overlong forms, such as C0 80 for zero; surrogates and values past
        // U+10FFFF are refused as well.
        good = good && c >= minimum && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        out += good ? c : U'\uFFFD';
        // Only one byte is skipped after an error, so decoding resumes at the very next byte. A
        // text ending in the cut-off sequence E2 82 gives two U+FFFD.
        i += good ? length : 1;
    }
    return out;
}

std::string Text::ToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t c : codePoints) AppendUtf8(out, c);
    return out;
}

std::string Text::ToUtf8(char32_t codePoint) {
    std::string out;
    AppendUtf8(out, codePoint);
    return out;
}

// Each malformed byte counts as one unit, since it decodes to U+FFFD.
int Text::Utf16Length(std::string_view utf8) {
    int units = 0;
    for (const char32_t point : ToCodePoints(utf8)) units += point > 0xFFFF ? 2 : 1;
    return units;
}

std::string Text::Utf16Prefix(std::string_view utf8, int units) {
    std::string out;
    int taken = 0;
    for (const char32_t point : ToCodePoints(utf8)) {
        // The cost is added before the test, so a surrogate pair is never halved: an emoji with a
        // limit of 1 gives an empty text.
        taken += point > 0xFFFF ? 2 : 1;
        if (taken > units) break;
        AppendUtf8(out, point);
    }
    return out;
}

double Text::WidenFloat(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[32];
    // Prints the shortest text that identifies the float and reads that back as a double, so 0.1f
    // becomes 0.1. Infinities and NaN were returned unchanged above.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = 0;
    std::from_chars(buffer, result.ptr, wide);
    return wide;
}

float Text::NarrowToFloat(double value) {
    const float nearest = static_cast<float>(value);
    if (!std::isfinite(nearest) || WidenFloat(nearest) == value) return nearest;
    // A double on a float midpoint can round to the neighbour whose text it is not.
    for (const float candidate : {std::nextafter(nearest, -INFINITY), std::nextafter(nearest, INFINITY)})
        if (WidenFloat(candidate) == value) return candidate;
    // Reached for a double that is not the widened form of the nearest float or of its two
    // neighbours; plain rounding then stands.
    return nearest;
}

}  // namespace Engine
