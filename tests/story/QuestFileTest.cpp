/*
 * Feeds quest XML to QuestSystem::ReadXml and checks the model it builds: chapters, days, groups,
 * prices, and the follower counts that decide which quests start open. Small documents are put
 * together from two string helpers and read through the fixture, whose one QuestSystem takes a new
 * model with each successful read. Malformed documents have to throw a QuestFileError that names
 * the place and leave the model as it was. The last tests read the quests.xml from the source tree
 * instead, so a change to that content or to the levels, icons and titles beside it can fail them
 * without a code change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "story/QuestSystem.h"
#include "support/EngineTest.h"

using Assets::Scripts::Quests::Quest;
using Assets::Scripts::Quests::QuestFileError;
using Assets::Scripts::Quests::QuestSystem;

namespace {

// One chapter "c" of one day holding the quests.
std::string OneDay(const std::string& quests) {
    return "<quests><mainstory><chapter id=\"c\"><day dayIndex=\"1\">" + quests +
           "</day></chapter></mainstory></quests>";
}

// Both follower attributes are written even when empty, because the reader refuses a quest that
// lacks either. The extra text lands inside the tag, so it can hold attributes but no child
// elements, and it must not repeat the three already there.
std::string Plain(const std::string& id, const std::string& more = "") {
    return "<quest id=\"" + id + "\" questsOnStart=\"\" questsOnFinish=\"\" " + more + "/>";
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty QuestSystem.
// The log that some tests look into comes from the base class.
class QuestFileTest : public TestSupport::EngineTest {
protected:
    // The quest returned belongs to the model just read. Use the reference before the next Read,
    // which puts another model in its place.
    Quest& Read(const std::string& text, const std::string& id) {
        // An ASSERT macro returns without a value and so does not compile in a function that
        // returns a reference; a failed read is noted here and the lookup below ends the test.
        EXPECT_TRUE(quests.ReadXml(text));
        Quest* quest = quests.GetQuestByName(id);
        // There is no null reference to hand back, so a missing quest leaves the test by an
        // exception, which GoogleTest reports as a failure.
        if (!quest) throw std::runtime_error("no quest " + id);
        return *quest;
    }

    QuestSystem quests;
};

// Prices come from two places, the quest's own priceType and priceStars and its currency children,
// and they meet in one map from currency number to amount. Reading "q" again for each case works
// because a read replaces the earlier model.
TEST_F(QuestFileTest, PricesOfAttributesAndCurrencyChildren) {
    constexpr int R = 0, C = 1;
    // Each text begins inside the quest's opening tag and brings its own ">". In the first case
    // the main price 5 has no type and counts as Runes, and the child's 3 is added: 8. In the
    // second the 5 goes to Coins, yet the Runes child still comes to 5 + 3 = 8. The last case ends
    // at 2 + 4 = 6, not 2 + 1 + 4 = 7. A main price of 0, of -4 or left blank makes no entry.
    const std::pair<std::string, std::map<int, int>> cases[] = {
        {R"(priceStars="5"><levelcurrency><currency type="Runes" value="3"/></levelcurrency>)", {{R, 8}}},
        {R"(priceStars="5" priceType="Coins"><levelcurrency><currency type="Runes" value="3"/></levelcurrency>)",
         {{C, 5}, {R, 8}}},
        {R"(priceStars="0"><levelcurrency><currency type="Runes" value="3"/></levelcurrency>)", {{R, 3}}},
        {R"(>)", {}},
        {R"(priceType="" priceStars="">)", {}},
        {R"(priceType=" 1 " priceStars=" +2 ">)", {{C, 2}}},
        {R"(priceStars="-4">)", {}},
        // Only the currencies after the first "levelcurrency" count, at any depth; no value is 0.
        {R"(><currency type="Coins" value="9"/><levelcurrency/><x><currency type="1"/></x>)", {{C, 0}}},
        {R"(><currency type="Coins" value="9"/>)", {}},
        // Runes under a main price replace the Runes amount each time.
        {R"(priceStars="2"><levelcurrency><currency type="0" value="1"/><currency type="Runes" value="4"/></levelcurrency>)",
         {{R, 6}}},
    };
    for (const auto& [price, expected] : cases) {
        const std::string text =
            OneDay(R"(<quest id="q" questsOnStart="" questsOnFinish="" )" + price + "</quest>");
        EXPECT_EQ(Read(text, "q").PriceCurrency, expected) << price;
    }
    // PriceType is a field beside the price map, and an empty attribute falls back to Runes
    // instead of being refused.
    EXPECT_EQ(Read(OneDay(Plain("q", R"(priceType="Coins" priceStars="3")")), "q").PriceType,
              SoftCurrencyType::Coins);
    EXPECT_EQ(Read(OneDay(Plain("q", R"(priceType="")")), "q").PriceType, SoftCurrencyType::Runes);
}

// RequiredQuests counts how often a quest is named in the questsOnFinish lists. The quests stand
// both before and after the ones that name them, so the count must not depend on file order.
TEST_F(QuestFileTest, FollowerListsAndCounts) {
    Read(OneDay(R"(<quest id="a" questsOnStart="x,,y" questsOnFinish="b, c,b"/>)"
                R"(<quest id="b" questsOnStart="" questsOnFinish=""/>)"
                R"(<quest id="c" questsOnStart="" questsOnFinish="NEXTDAY"/>)"
                R"(<quest id="d" questsOnStart="" questsOnFinish="c,e"/>)"
                R"(<quest id="e" questsOnStart="" questsOnFinish=""/>)"),
         "a");
    const Quest& a = *quests.GetQuestByName("a");
    EXPECT_EQ(a.QuestsOnStart, (std::vector<std::string>{"x", "", "y"}));
    EXPECT_EQ(a.QuestsOnFinish, (std::vector<std::string>{"b", " c", "b"})) << "blanks stay";
    // An empty attribute gives a list with one empty string, not an empty list, so code that walks
    // followers has to cope with an entry that names no quest.
    EXPECT_EQ(quests.GetQuestByName("b")->QuestsOnFinish, std::vector<std::string>{""});
    // "b" gets 2 because "a" names it twice. "c" gets 1, from "d" alone, since " c" with its blank
    // is another name. "NEXTDAY" matches no quest and adds nothing.
    const std::pair<const char*, int> counts[] = {{"a", 0}, {"b", 2}, {"c", 1}, {"d", 0}, {"e", 1}};
    for (const auto& [id, count] : counts) {
        const Quest& quest = *quests.GetQuestByName(id);
        EXPECT_EQ(quest.RequiredQuests, count) << id;
        EXPECT_EQ(quest.Status, count == 0 ? Quest::State::Available : Quest::State::Locked) << id;
    }
}

// The mainstory elements lie at different depths under a root of another name, and the attributes
// carry blanks, capitals and plus signs, so one read covers both how chapters are found and how
// values are parsed.
TEST_F(QuestFileTest, ChaptersDaysAndQuestFields) {
    ASSERT_TRUE(
        quests.ReadXml(R"(<root><other/>
        <mainstory><chapter id="one" locationindex=" 3 ">
          <day>)" + Plain("q1", R"(groupID="g" autostart=" TRUE " eventsquest="False" duration="+30")") +
                       Plain("q2", R"(groupID="g" condition="-2" onstart="S" onfinish="F" onavailable="A")") +
                       R"(</day>
          <day dayIndex="7">)" +
                       Plain("q3", R"(groupID="" icon="Hut" title="T" speedupcharacter="Olaf")") + R"(</day>
        </chapter></mainstory>
        <x><mainstory><chapter id="two"/><chapter id="three"><day>)" +
                       Plain("q4") + R"(</day></chapter></mainstory></x>
        </root>)"));
    ASSERT_EQ(quests.Chapters.size(), 3u);
    const auto& one = *quests.Chapters.Find("one");
    EXPECT_EQ(one.No, 1);
    EXPECT_EQ(one.LocationIndex, 3);
    // Days are keyed by their position in the chapter, from 1, and CurrentDayId is such a key.
    // DayIndex merely keeps the attribute: the second day has key 2 and DayIndex 7.
    EXPECT_EQ(one.CurrentDayId, 1);
    ASSERT_EQ(one.Days.size(), 2u);
    EXPECT_EQ(one.Days.Find(1)->DayIndex, 0) << "no dayIndex";
    EXPECT_EQ(one.Days.Find(2)->DayIndex, 7);
    EXPECT_EQ(one.Days.Find(2)->GetTextId(), "2");
    const auto& two = *quests.Chapters.Find("two");
    EXPECT_EQ(two.No, 2) << "numbered on into the second mainstory";
    // A chapter without days has no first key to stand on, so its current day is 0 and the lookup
    // gives null.
    EXPECT_EQ(two.CurrentDayId, 0);
    EXPECT_EQ(two.GetCurrentDay(), nullptr);
    EXPECT_EQ(quests.Chapters.Find("three")->No, 3);

    // Iteration follows the file and not the sorted ids; the tests that walk the shipped story
    // depend on this order.
    std::vector<std::string> order;
    for (const auto& [id, quest] : quests.AllQuests) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"q1", "q2", "q3", "q4"}));
    std::vector<std::string> groups;
    for (const auto& [id, group] : quests.AllQuestGroups) groups.push_back(id);
    // An empty groupID is a group named "", while a quest without the attribute gets a group under
    // its own id, as "q4" does.
    EXPECT_EQ(groups, (std::vector<std::string>{"g", "", "q4"}));
    EXPECT_EQ(quests.AllQuestGroups.Find("g")->GetGuestsCount(), 2);

    const Quest& q1 = *quests.GetQuestByName("q1");
    EXPECT_TRUE(q1.Autostart);
    EXPECT_FALSE(q1.EventsQuest);
    EXPECT_EQ(q1.Duration, 30);
    EXPECT_EQ(q1.DurationTotal, 30);
    EXPECT_EQ(q1.QuestLine, "Main");
    EXPECT_EQ(q1.ParentDay, one.Days.Find(1));
    const Quest& q2 = *quests.GetQuestByName("q2");
    EXPECT_EQ(q2.Condition, -2);
    EXPECT_EQ(q2.ActionsOnStart, "S");
    EXPECT_EQ(q2.ActionsOnFinish, "F");
    EXPECT_EQ(q2.ActionsOnAvailable, "A");
    const Quest& q3 = *quests.GetQuestByName("q3");
    EXPECT_EQ(q3.GroupId, "");
    EXPECT_EQ(q3.GetQuestIconName(), "Hut");
    EXPECT_EQ(q3.Title, "T");
    EXPECT_EQ(q3.SpeedupCharacter, "Olaf");
    EXPECT_EQ(quests.GetQuestByName("q4")->GroupId, "q4");

    // A miss through GetQuest gives null and also writes a log line, whose exact text is checked
    // next.
    EXPECT_EQ(quests.GetQuest("nope"), nullptr);
    EXPECT_TRUE(log->Contains("QUEST: nope not found!!!"));
}

// Well-formed XML without a chapter inside a mainstory is reported by returning false, not by an
// exception. The third text has a chapter, but at the root, where it does not count.
TEST_F(QuestFileTest, DocumentsWithoutChaptersReadNothing) {
    for (const char* text : {"<quests/>", "<quests><mainstory/></quests>", "<chapter id=\"c\"/>"}) {
        EXPECT_FALSE(quests.ReadXml(text)) << text;
        EXPECT_TRUE(quests.Chapters.empty());
        EXPECT_TRUE(quests.AllQuests.empty());
    }
}

TEST_F(QuestFileTest, EachMalformedCaseIsRefusedNamingLineQuestAndAttribute) {
    const std::string q = R"(questsOnStart="" questsOnFinish="")";
    // Each message is a part of the expected error, so a case spells out the line, quest or
    // attribute it is about and leaves the rest open. The number cases sit on the edge: 2147483648
    // is one more than an int holds, and a main price of 2147483647 plus a Runes child of 1
    // overflows in the sum. "1" and "Coins" are one currency, so together they price it twice.
    const std::pair<std::string, std::string> cases[] = {
        {"<quests><mainstory>", "not well-formed XML: Cannot parse XML at line 1"},
        {"<mainstory>\n<chapter/></mainstory>", "line 2: a chapter: has no attribute \"id\""},
        {"<mainstory><chapter id=\"c\"/>\n<chapter id=\"c\"/></mainstory>",
         "line 2: chapter \"c\": the id is used by an earlier chapter"},
        {"<mainstory><chapter id=\"c\" locationindex=\"x\"/></mainstory>",
         "chapter \"c\": attribute \"locationindex\" is not a whole number: \"x\""},
        {"<mainstory><chapter id=\"c\"><day dayIndex=\"1.5\"/></chapter></mainstory>",
         "chapter \"c\", day 1: attribute \"dayIndex\" is not a whole number"},
        {OneDay("\n<quest " + q + "/>"), "line 2: a quest: has no attribute \"id\""},
        {OneDay("<quest id=\"a\" questsOnFinish=\"\"/>"), "quest \"a\": has no attribute \"questsOnStart\""},
        {OneDay("<quest id=\"a\" questsOnStart=\"\"/>"), "quest \"a\": has no attribute \"questsOnFinish\""},
        {"<mainstory><chapter id=\"c\"><day>" + Plain("a") + "</day></chapter><chapter id=\"d\"><day>\n" +
             Plain("a") + "</day></chapter></mainstory>",
         "line 2: quest \"a\": the id is used by an earlier quest"},
        {"<mainstory><chapter id=\"c\"><day>" + Plain("a", "groupID=\"g\"") + "</day><day>" +
             Plain("b", "groupID=\"g\"") + "</day></chapter></mainstory>",
         "quest \"b\": attribute \"groupID\": group \"g\" is used in another day"},
        {OneDay(Plain("a", "duration=\"1.5\"")),
         "quest \"a\": attribute \"duration\" is not a whole number: \"1.5\""},
        {OneDay(Plain("a", "condition=\"2147483648\"")), "attribute \"condition\" is not a whole number"},
        {OneDay(Plain("a", "autostart=\"yes\"")),
         "quest \"a\": attribute \"autostart\" is not true or false"},
        {OneDay(Plain("a", "eventsquest=\"\"")), "attribute \"eventsquest\" is not true or false"},
        {OneDay(Plain("a", "priceType=\"runes\"")),
         "attribute \"priceType\" is not Runes, Coins or their number"},
        {OneDay(Plain("a", "priceType=\"2\"")),
         "attribute \"priceType\" is not Runes, Coins or their number"},
        {OneDay(Plain("a", "priceStars=\"++1\"")), "attribute \"priceStars\" is not a whole number"},
        {OneDay("<quest id=\"a\" " + q + "><levelcurrency>\n<currency value=\"1\"/></levelcurrency></quest>"),
         "line 2: quest \"a\", currency: has no attribute \"type\""},
        {OneDay("<quest id=\"a\" " + q + "><levelcurrency><currency type=\"Gems\"/></levelcurrency></quest>"),
         "quest \"a\", currency: attribute \"type\" is not Runes, Coins or their number: \"Gems\""},
        {OneDay("<quest id=\"a\" " + q +
                "><levelcurrency><currency type=\"1\" value=\"x\"/></levelcurrency></quest>"),
         "quest \"a\", currency: attribute \"value\" is not a whole number"},
        {OneDay("<quest id=\"a\" " + q +
                "><levelcurrency><currency type=\"1\"/><currency type=\"Coins\"/></levelcurrency></quest>"),
         "quest \"a\", currency: the currency 1 is priced twice"},
        {OneDay("<quest id=\"a\" priceType=\"Coins\" priceStars=\"5\" " + q +
                "><levelcurrency><currency type=\"Coins\"/></levelcurrency></quest>"),
         "the currency 1 is priced twice"},
        {OneDay("<quest id=\"a\" priceStars=\"2147483647\" " + q +
                "><levelcurrency><currency type=\"Runes\" value=\"1\"/></levelcurrency></quest>"),
         "the Runes price is out of range"},
    };
    for (const auto& [text, message] : cases) {
        // A new system for each case lets the checks for emptiness below speak for this text
        // alone, with nothing kept from an earlier case.
        QuestSystem fresh;
        try {
            fresh.ReadXml(text);
            // Reached whenever nothing was thrown, so returning false for a malformed text fails
            // the case too.
            ADD_FAILURE() << "read: " << text;
        } catch (const QuestFileError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
        EXPECT_TRUE(fresh.Chapters.empty()) << text;
        EXPECT_TRUE(fresh.AllQuests.empty()) << text;
    }
}

TEST_F(QuestFileTest, AMalformedFileLeavesTheModelThatWasRead) {
    ASSERT_TRUE(quests.ReadXml(OneDay(Plain("kept"))));
    // The first "a" is valid and the error comes at the second, so the file fails after part of it
    // has been read; that part must not show up in the model.
    EXPECT_THROW(quests.ReadXml(OneDay(Plain("a") + Plain("a"))), QuestFileError);
    EXPECT_NE(quests.GetQuestByName("kept"), nullptr);
    EXPECT_EQ(quests.GetQuestByName("a"), nullptr);
}

TEST_F(QuestFileTest, ADoctypeEntityLoadsNothing) {
    // The XML declaration follows the opening delimiter directly, since XML allows nothing before
    // it. Both the external and the internal entity must stay in the attributes as plain text,
    // ampersand and semicolon included.
    const Quest& quest = Read(R"(<?xml version="1.0"?>
<!DOCTYPE quests [
  <!ENTITY secret SYSTEM "file:///etc/hostname">
  <!ENTITY inner "expanded">
]>
<quests><mainstory><chapter id="c"><day>
  <quest id="q" title="&secret;" icon="&inner;" questsOnStart="" questsOnFinish=""/>
</day></chapter></mainstory></quests>)",
                              "q");
    EXPECT_EQ(quest.Title, "&secret;");
    EXPECT_EQ(quest.IconId, "&inner;");
}

// The shipped story: the first quest of each chapter is free and starts itself, and completing every quest in
// file order, the way the journal starts them and their graphs' quest nodes complete them, ends on the last
// day of "townhall".
TEST_F(QuestFileTest, TheShippedStoryPlaysThroughToTheLastDay) {
    // The source root is joined to the path at compile time, so the test does not depend on the
    // working directory. A file that cannot be opened gives an empty text, which fails at the read
    // below.
    std::ifstream file(NORVANES_SOURCE_DIR "/content/bundles/settings/Assets/SettingsBundles/quests.xml");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(quests.ReadXml(text.str()));
    ASSERT_EQ(quests.Chapters.size(), 2u);
    EXPECT_EQ(quests.AllQuests.size(), 38u);
    EXPECT_NE(quests.GetQuestByName("L2D2Q1_RepairTownHall"), nullptr);
    for (const auto& [id, quest] : quests.AllQuests) {
        // Works out from the follower lists alone whether something leads to this quest, so Status
        // is checked against the file's links and not against the reader's own count.
        bool named = false;
        for (const auto& [otherId, other] : quests.AllQuests)
            for (const std::string& follower : other->QuestsOnFinish) named = named || follower == id;
        EXPECT_EQ(quest->Status == Quest::State::Available, !named) << id;
    }

    // The starting chapter is set by hand; from here the walk itself has to move it on to
    // "townhall".
    quests.CurrentChaperId = "training";
    for (const auto& [id, quest] : quests.AllQuests) {
        // Every quest must have been opened by those before it. One still Locked here means the
        // file's order and its follower lists disagree.
        ASSERT_NE(quest->Status, Quest::State::Locked) << id << " is not open in its turn";
        // Status is read again after Start, which may change it, and Complete is called just for a
        // quest that is then Building. The assignment after it leaves the quest Complete whatever
        // state those calls ended in.
        if (quest->Status == Quest::State::Available) quest->Start();
        if (quest->Status == Quest::State::Building) quest->Complete();
        quest->Status = Quest::State::Complete;
    }
    EXPECT_EQ(quests.CurrentChaperId, "townhall");
    const auto* townhall = quests.GetCurrentChapter();
    // Day keys count from 1, so the last day's key equals the number of days.
    EXPECT_EQ(townhall->CurrentDayId, static_cast<int>(townhall->Days.size()));
    EXPECT_EQ(quests.Chapters.Find("training")->CurrentDayId, 1);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

// The shipped story walked in file order, each price paid with the runes of the shipped main levels won so
// far (a won main level pays one rune): no quest may cost more than the levels left can still pay.
TEST_F(QuestFileTest, TheShippedMainLevelsPayForEveryQuestOfTheStory) {
    const std::filesystem::path settings =
        NORVANES_SOURCE_DIR "/content/bundles/settings/Assets/SettingsBundles";
    std::ifstream file(settings / "quests.xml");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(quests.ReadXml(text.str()));
    int levelsLeft = 0;
    for (const auto& entry : std::filesystem::directory_iterator(settings / "MainLevelTasks")) {
        const std::string stem = entry.path().stem().string();
        // Counts files named by digits alone: "12.asset" counts, "12.asset.meta" does not because
        // its extension is ".meta". An empty stem would pass the digit search, hence its own
        // check.
        if (entry.path().extension() == ".asset" && !stem.empty() &&
            stem.find_first_not_of("0123456789") == std::string::npos)
            ++levelsLeft;
    }
    // With no levels found, the first priced quest would fail with a misleading message, so the
    // test stops here.
    ASSERT_GT(levelsLeft, 0);
    constexpr int kRunesPerLevel = 1;
    const int runes = static_cast<int>(SoftCurrencyType::Runes);
    int held = 0;
    for (const auto& [id, quest] : quests.AllQuests) {
        const auto price = quest->PriceCurrency.find(runes);
        // A quest without a Runes entry takes nothing from the budget; prices in Coins are not
        // looked at.
        if (price == quest->PriceCurrency.end()) continue;
        // Wins just as many levels as the price needs. With prices 1 and then 3, one level pays
        // the first and three more the second, which leaves four fewer. The loop ends short of the
        // price when the levels run out, and the assertion below then fails.
        while (held < price->second && levelsLeft > 0) {
            held += kRunesPerLevel;
            --levelsLeft;
        }
        ASSERT_GE(held, price->second)
            << id << " costs " << price->second << " runes; the main levels won by then leave " << held
            << " to pay with";
        held -= price->second;
    }
}

// Every shipped quest's card has its picture in bundle "commonresources" and its title in the quests sheet.
TEST_F(QuestFileTest, TheShippedQuestsHaveIconsAndTitles) {
    const std::filesystem::path content = NORVANES_SOURCE_DIR "/content";
    std::ifstream file(content / "bundles/settings/Assets/SettingsBundles/quests.xml");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(quests.ReadXml(text.str()));
    std::ifstream sheet(content / "resources/Languages/EN_Quests.xml");
    std::stringstream titles;
    titles << sheet.rdbuf();
    const auto icons = content / "bundles/commonresources/Assets/Prefabs/ResBundles/UI/QuestIcons";
    EXPECT_TRUE(std::filesystem::exists(icons / "quest_icon_standin.png"));
    for (const auto& [id, quest] : quests.AllQuests) {
        // Checked apart from the picture, since an empty IconId would otherwise just look for a
        // file called ".png".
        EXPECT_FALSE(quest->IconId.empty()) << id;
        EXPECT_TRUE(std::filesystem::exists(icons / (quest->IconId + ".png"))) << id;
        // The sheet is searched as raw text. The quote before the id and the ".Title" after it
        // keep an id from matching inside a longer one.
        EXPECT_NE(titles.str().find("key=\"" + id + ".Title\""), std::string::npos) << id;
    }
}

}  // namespace
