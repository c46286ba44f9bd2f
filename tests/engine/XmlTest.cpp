#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Xml.h"
#include "support/EngineTest.h"

using Engine::XmlDocument;

namespace {

class XmlTest : public TestSupport::EngineTest {};

TEST_F(XmlTest, EntriesAtAnyDepthWithFirstAttributeAndTrimmedDecodedText) {
    const auto doc = XmlDocument::Parse(R"(<?xml version="1.0" encoding="utf-8"?>
<language>
  <entry name="Hello">  Hello, world!  </entry>
  <group>
    <entry key="Amp" other="x">Fish &amp; chips &lt;3 &quot;q&quot; &apos;a&apos; &gt;</entry>
    <item name="NotAnEntry">ignored</item>
    <deeper><entry id="Numeric">&#1055;&#x440;&#1080;&#x432;&#x435;&#x442; &#x1F600;</entry></deeper>
  </group>
  <entry name="Twice">&amp;lt;</entry>
  <entry name="Cdata"><![CDATA[ <b>bold</b> ]]></entry>
  <entry>no attribute</entry>
  <entry name="Empty"/>
</language>)");
    ASSERT_TRUE(doc.has_value());
    const auto entries = doc->ElementsNamed("entry");
    const std::pair<const char*, const char*> expected[] = {
        {"Hello", "Hello, world!"},
        {"Amp", "Fish & chips <3 \"q\" 'a' >"},
        {"Numeric", "Привет \xF0\x9F\x98\x80"},
        {"Twice", "&lt;"},  // decoded once; a second unescape is the caller's
        {"Cdata", "<b>bold</b>"},
        {"", "no attribute"},
        {"Empty", ""},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Name(), "entry");
        EXPECT_EQ(entries[i].FirstAttributeValue(), expected[i].first);
        EXPECT_EQ(entries[i].Text(), expected[i].second) << expected[i].first;
    }
}

TEST_F(XmlTest, ElementWithChildElementsHasNoText) {
    const auto doc = XmlDocument::Parse("<r><entry name=\"a\">x<b>y</b></entry></r>");
    ASSERT_TRUE(doc.has_value());
    EXPECT_FALSE(doc->ElementsNamed("entry").at(0).Text().has_value());
}

TEST_F(XmlTest, AttributesByNameDescendantsInOrderAndLines) {
    const auto doc = XmlDocument::Parse(
        "<r>\n<chapter id=\"a\" empty=\"\" amp=\"x &amp; y\">\n"
        "  <day><quest id=\"1\"/></day>\n  <quest id=\"2\"><quest id=\"3\"/></quest>\n"
        "</chapter>\n<quest id=\"outside\"/></r>");
    ASSERT_TRUE(doc.has_value());
    const Engine::XmlElement chapter = doc->ElementsNamed("chapter").at(0);
    EXPECT_EQ(chapter.Attribute("id"), "a");
    EXPECT_EQ(chapter.Attribute("empty"), "");
    EXPECT_EQ(chapter.Attribute("amp"), "x & y");
    EXPECT_EQ(chapter.Attribute("missing"), std::nullopt);
    EXPECT_EQ(chapter.Attribute("ID"), std::nullopt) << "names are compared exactly";
    std::vector<std::string> ids;
    std::vector<int> lines;
    for (const Engine::XmlElement& quest : chapter.Descendants("quest")) {
        ids.push_back(*quest.Attribute("id"));
        lines.push_back(quest.Line());
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(lines, (std::vector<int>{3, 4, 4}));
    EXPECT_EQ(chapter.Line(), 2);
    EXPECT_TRUE(doc->ElementsNamed("quest").at(3).Descendants("quest").empty());
}

TEST_F(XmlTest, ExternalEntitiesAreNeverLoadedOrExpanded) {
    const auto doc = XmlDocument::Parse(R"(<?xml version="1.0"?>
<!DOCTYPE language [
  <!ENTITY secret SYSTEM "file:///etc/hostname">
  <!ENTITY inner "expanded">
]>
<language><entry name="a">&secret;</entry><entry name="b">&inner;</entry></language>)");
    ASSERT_TRUE(doc.has_value());
    const auto entries = doc->ElementsNamed("entry");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Text(), "&secret;");
    EXPECT_EQ(entries[1].Text(), "&inner;");
    EXPECT_TRUE(doc->ElementsNamed("ENTITY").empty());
}

TEST_F(XmlTest, MalformedTextIsAnError) {
    for (const char* text : {"", "<a>", "<a></b>", "plain text", "<a x=\"1></a>", "<a><!-- x</a>"}) {
        std::string error;
        EXPECT_FALSE(XmlDocument::Parse(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    EXPECT_FALSE(XmlDocument::Parse("<a><b></a>").has_value());
    EXPECT_TRUE(log->ContainsSubstring("Cannot parse XML at line 1"));
    std::string error;
    EXPECT_FALSE(XmlDocument::Parse("<a>\n<b>\n</a>", &error).has_value());
    EXPECT_NE(error.find("at line 3"), std::string::npos) << error;
}

}  // namespace
