/*
 * Runs tables of cases through the text helpers: number and composite formatting, dates, URL
 * escaping, regular expressions, splitting, trimming and UTF-8 conversion, and finally the
 * visible-character limit of a UI label. Bad input does not throw. It yields a fallback such as
 * the unchanged text or an empty optional, and for bad formats and patterns a log line as well, so
 * those tests look at both. Clear the log between cases, or an earlier message may satisfy a later
 * check.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using Engine::FormatArg;
using Engine::Regex;
using Engine::Text;

namespace {

class TextTest : public TestSupport::EngineTest {};

TEST_F(TextTest, CompositeFormatting) {
    // Halves round away from zero: 0.125 as P0 is 12.5 and becomes 13, and -2.5 as F0 becomes -3.
    // A result that rounds to zero loses its sign, so -0.04 gives 0.0. A # prints nothing for
    // zero. A positive width pads on the left and a negative one on the right; text longer than
    // the width is not cut, and the width counts characters, not bytes: the two-letter "Ёж" gets
    // three spaces to fill five.
    struct Case {
        const char* format;
        // The type of an argument matters as well as its value: D takes whole numbers only, and a
        // float prints with float digits, so 0.1f gives 0.1.
        std::vector<FormatArg> args;
        const char* expected;
    } cases[] = {
        {"{0:00}:{1:00}", {5, 7}, "05:07"},
        {"{0:00}:{1:00}:{2:00}", {125, 0, 59}, "125:00:59"},
        {"{0} %", {50}, "50 %"},
        {"{0} %", {37.5}, "37.5 %"},
        {"{0} %", {0.1f * 100}, "10 %"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {-0.5}, "-0.5"},
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P0}", {0.125}, "13 %"},
        {"{0:P1}", {0.07f}, "7.0 %"},
        {"{0:P}", {12.3456}, "1,234.56 %"},
        {"{0:f2}", {3.14159}, "3.14"},
        {"{0:F2}", {2.675}, "2.67"},  // the double is 2.67499999...
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F1}", {-0.04}, "0.0"},
        {"{0:F3}", {7}, "7.000"},
        {"{0:N0}", {25000}, "25,000"},
        {"{0:N0}", {-1234567}, "-1,234,567"},
        {"{0:N}", {1234.5}, "1,234.50"},
        {"{0:N0}", {999.5}, "1,000"},
        {"{0:D2}", {7}, "07"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:D}", {123}, "123"},
        {"{0:0.00}", {1.5}, "1.50"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#}", {0}, ""},
        {"{0:0%}", {0.25}, "25%"},
        {"x{0:00}y", {3}, "x03y"},
        {"{0,5}|{1,-5}|", {42, "ab"}, "   42|ab   |"},
        {"{0,3}", {"Ёжик"}, "Ёжик"},
        {"{0,5}", {"Ёж"}, "   Ёж"},
        {"{0,4:00}", {7}, "  07"},
        {"{{{0}}}", {1}, "{1}"},
        {"{1} {0} {1}", {"a", "b"}, "b a b"},
        {"mailto:{0}?subject={1}&body={2}", {"a@b.c", "s", "b"}, "mailto:a@b.c?subject=s&body=b"},
        {"{0} x {1}", {1920, 1080}, "1920 x 1080"},
        {"{0:00}", {"text ignores formats"}, "text ignores formats"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text::FormatList(c.format, c.args), c.expected) << c.format;
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    EXPECT_EQ(Text::Format("{0}MB", 2048), "2048MB");
    EXPECT_EQ(Text::FormatNumber(25000, "N0", {.groupSeparator = " "}), "25 000");
}

TEST_F(TextTest, BadFormatStringsAreLoggedAndReturnedAsTheyStand) {
    // With a single argument, {1} is out of range. The huge width must be refused, not padded to,
    // and -2147483648 has no positive int counterpart, so simply negating it would overflow.
    for (const char* format : {"{0", "{1}", "a}b", "{x}", "{0,}", "{-1}", "{0,1000000}", "{0,-2147483648}"}) {
        log->Clear();
        EXPECT_EQ(Text::Format(format, 5), format);
        EXPECT_TRUE(log->ContainsSubstring("Bad format string")) << format;
    }
    log->Clear();
    // Only the number format is unsupported here, so the value is printed plainly, unlike above,
    // where the whole format string comes back.
    EXPECT_EQ(Text::Format("{0:D2}", 1.5), "1.5");  // D is for whole numbers only
    EXPECT_TRUE(log->ContainsSubstring("Unsupported number format"));
}

TEST_F(TextTest, ExactDates) {
    using Engine::Date;
    // The text must fit the pattern exactly: no spaces around it, no one-digit month, no other
    // separator. The date must also exist, so February 29 passes in 2024 but not in 2023, and the
    // year 0 is refused.
    struct Case {
        const char* text;
        const char* pattern;
        std::optional<Date> expected;
    } cases[] = {
        {"2024-02-29", "yyyy-MM-dd", Date{2024, 2, 29}},
        {"1970-01-01", "yyyy-MM-dd", Date{1970, 1, 1}},
        {"20231231", "yyyyMMdd", Date{2023, 12, 31}},
        {"2023-02-29", "yyyy-MM-dd", std::nullopt},
        {"2023-13-01", "yyyy-MM-dd", std::nullopt},
        {"2023-1-01", "yyyy-MM-dd", std::nullopt},
        {"01-12-2023", "yyyy-MM-dd", std::nullopt},
        {" 2023-01-01", "yyyy-MM-dd", std::nullopt},
        {"2023-01-01 ", "yyyy-MM-dd", std::nullopt},
        {"2023/01/01", "yyyy-MM-dd", std::nullopt},
        {"2023-01-01", "yyyyMMdd", std::nullopt},
        {"0000-01-01", "yyyy-MM-dd", std::nullopt},
        {"", "yyyyMMdd", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Text::ParseDateExact(c.text, c.pattern), c.expected) << c.text;
    EXPECT_EQ((Date{1970, 1, 2}).UnixSeconds(), 86400);
    // 19782 days after the start of 1970, times 86400 seconds.
    EXPECT_EQ((Date{2024, 2, 29}).UnixSeconds(), 1709164800);
}

TEST_F(TextTest, EscapeURLEncodesAllButUnreservedCharacters) {
    // A space becomes %20 and not +, while a real plus sign becomes %2B.
    EXPECT_EQ(Text::EscapeURL("Report issue: a+b & c/d?"), "Report%20issue%3A%20a%2Bb%20%26%20c%2Fd%3F");
    EXPECT_EQ(Text::EscapeURL("AZaz09-_.~"), "AZaz09-_.~");
    // Escaping works on UTF-8 bytes, so each Cyrillic letter gives two escapes.
    EXPECT_EQ(Text::EscapeURL("Ёж\n"), "%D0%81%D0%B6%0A");
}

TEST_F(TextTest, RegexMatchesCodePoints) {
    // The player-name filter: Latin, Cyrillic and accented letters, digits, underscore, space.
    const Regex symbols(
        "^[a-zA-ZА-Яа-яЁёÄäÖöÜüẞßÀàÂâÆæÇçÉéÈèÊêËëÎîÏïÔôŒœÙùÛûÜüŸÿàèéìíòóùúÁáÉéÍíÑñÓóÚúÜü¿¿0-9_ ]*$");
    // This pattern needs one character, so it rejects the empty string, while the starred class
    // above accepts it.
    const Regex firstNoSpace("^[^ ]");
    const Regex multipleSpaces("[ ]{2,}");
    struct Case {
        const char* text;
        bool symbols, firstNoSpace, multipleSpaces;
    } cases[] = {
        {"Björn", true, true, false},      {"Ёжик Петров", true, true, false}, {"Zoë_99", true, true, false},
        {"¿Señor?", false, true, false},   {"¿Señor", true, true, false},      {" lead", true, false, false},
        {"two  spaces", true, true, true}, {"emoji 😀", false, true, false},    {"日本", false, true, false},
        {"", true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(symbols.IsMatch(c.text), c.symbols) << c.text;
        EXPECT_EQ(firstNoSpace.IsMatch(c.text), c.firstNoSpace) << c.text;
        EXPECT_EQ(multipleSpaces.IsMatch(c.text), c.multipleSpaces) << c.text;
    }

    const auto quest = Regex("^L([0-9]+)D([0-9]+)Q([0-9]+)_").Match("L12D3Q45_bridge");
    ASSERT_TRUE(quest.has_value());
    // The whole match comes first, then the groups in order. It ends at the underscore, where the
    // pattern ends.
    EXPECT_EQ(*quest, (std::vector<std::string>{"L12D3Q45_", "12", "3", "45"}));
    EXPECT_FALSE(Regex("^L([0-9]+)D").Match("xL1D").has_value());

    const Regex token("%(\\w+)%");
    const auto replaced = token.Replace(
        "Привет, %имя%! %x% and 100% %% %",
        [](const std::vector<std::string>& m) { return m[1] == "имя" ? std::string("Ёжик") : m[1]; });
    // \w has to cover Cyrillic for the name to be found. The loose percent signs have no word
    // characters between them and stay.
    EXPECT_EQ(replaced, "Привет, Ёжик! x and 100% %% %");
}

TEST_F(TextTest, RegexTakesLongAndBrokenTexts) {
    // 100,000 code points through a repeated class, a search that fails late and a replace of every token.
    std::string name;
    for (int i = 0; i < 50000; ++i) name += "жa";
    EXPECT_TRUE(Regex("^[a-zA-ZА-Яа-яЁё0-9_ ]*$").IsMatch(name));
    // The class runs through the whole text before the missing ! makes the match fail, so this is
    // the costly case for a backtracking engine.
    EXPECT_FALSE(Regex("^[a-zА-Яа-я]*!$").IsMatch(name));
    std::string tokens;
    for (int i = 0; i < 25000; ++i) tokens += "%ab%";
    const std::string replaced = Regex("%(\\w+)%").Replace(tokens, [](const auto& m) { return m[1]; });
    // Each four-character token shrinks to "ab": 25000 × 2 = 50000.
    EXPECT_EQ(replaced.size(), 50000u);

    // Text that is not UTF-8 is read with its broken bytes replaced; an empty match moves on by a code point.
    EXPECT_TRUE(
        Regex("^a.b$").IsMatch("a\xFF"
                               "b"));
    // There is no x, so the pattern matches emptily before each letter and at the end. Moving on
    // by bytes would split the two-byte letter.
    EXPECT_EQ(Regex("x*").Replace("жa", [](const auto&) { return std::string("-"); }), "-ж-a-");
}

TEST_F(TextTest, BadPatternIsLoggedAndNeverMatches) {
    const Regex bad("([a-z");
    EXPECT_FALSE(bad.Valid());
    EXPECT_FALSE(bad.IsMatch("abc"));
    // A pattern that did not compile replaces nothing and hands the text back.
    EXPECT_EQ(bad.Replace("abc", [](const auto&) { return std::string("x"); }), "abc");
    EXPECT_TRUE(log->ContainsSubstring("Bad regular expression"));
}

TEST_F(TextTest, SplitKeepsEmptyPartsAndReadsTheSeparatorFromTheLeft) {
    using Parts = std::vector<std::string>;
    EXPECT_EQ(Text::Split("a&arg=&arg=b", "&arg="), (Parts{"a", "", "b"}));
    EXPECT_EQ(Text::Split("", "\n"), Parts{""});
    EXPECT_EQ(Text::Split("x\n", "\n"), (Parts{"x", ""}));
    // The first two letters are taken as the separator, which leaves an empty part and "a".
    // Matches do not overlap.
    EXPECT_EQ(Text::Split("aaa", "aa"), (Parts{"", "a"}));
    // An empty separator splits nowhere, and the text comes back as one part.
    EXPECT_EQ(Text::Split("abc", ""), Parts{"abc"});
}

// Each byte of a broken sequence gives its own U+FFFD: three for the surrogate half, two each for
// the overlong and the truncated form. Trimming also takes the no-break space and the ideographic
// space, not just ASCII blanks.
TEST_F(TextTest, TrimAndUtf8) {
    EXPECT_EQ(Text::Trim(" \t\r\n Привет \xC2\xA0\xE3\x80\x80"), "Привет");
    EXPECT_EQ(Text::Trim("   "), "");
    EXPECT_EQ(Text::Trim("a b"), "a b");

    const std::u32string points = Text::ToCodePoints("aЖ€😀");
    EXPECT_EQ(points, (std::u32string{U'a', U'Ж', U'€', U'😀'}));
    EXPECT_EQ(Text::ToUtf8(points), "aЖ€😀");
    // Stray continuation byte, overlong form, surrogate half, truncated sequence.
    EXPECT_EQ(
        Text::ToCodePoints("\x80|\xC0\xAF|\xED\xA0\x80|\xE2\x82"),
        (std::u32string{0xFFFD, '|', 0xFFFD, 0xFFFD, '|', 0xFFFD, 0xFFFD, 0xFFFD, '|', 0xFFFD, 0xFFFD}));
}

TEST_F(TextTest, ALabelsVisibleCountCutsInUtf16UnitsWithTagsCounted) {
    // "é" is one unit in two bytes, "😀" two units in four.
    const std::string line = "<b>é😀</b>x";
    // 3 for the opening tag, 1 for é, 2 for the emoji, 4 for the closing tag and 1 for x make 11.
    EXPECT_EQ(Text::Utf16Length(line), 11);
    // -1 means no limit, and a limit past the end shows everything. At 8 the cut falls inside the
    // closing tag, so the text ends after the emoji.
    struct Case {
        int visible;
        const char* shown;
    } cases[] = {
        {-1, "<b>é😀</b>x"}, {0, ""},      {2, ""},      // a tag cut short is not shown
        {3, "<b>"},         {4, "<b>é"},  {5, "<b>é"},  // half of the two-unit character is not shown
        {6, "<b>é😀"},       {8, "<b>é😀"}, {10, "<b>é😀</b>"}, {11, "<b>é😀</b>x"}, {50, "<b>é😀</b>x"},
    };
    auto& label = *Engine::GameObject::Create("Label")->AddComponent<Engine::UI::Text>();
    label.SetText(line);
    for (const Case& c : cases) {
        // The same label serves all the cases, so each limit must be applied to the full line and
        // not to what the last one left.
        label.SetMaxVisibleCharacters(c.visible);
        EXPECT_EQ(label.visibleText(), c.shown) << c.visible;
    }
}

}  // namespace
