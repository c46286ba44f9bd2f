/*
 * Checks the way from C++ records to JSON text and back, and the JSON object container underneath.
 * A record names its members through ENGINE_JSON_FIELDS or its own JsonVisit; ToJson builds a tree
 * from them and DumpJson prints it, while ToJsonText writes the text directly. ParseJson and
 * FromJson go the other way and return an empty result on failure, with the message going to the
 * caller's string if one is passed and to the log otherwise. JsonNode is the forgiving reader for
 * loose data. The last two tests work on Json objects alone and check order, lookup and removal.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>

#include "engine/Json.h"
#include "support/EngineTest.h"

using Engine::Json;
using Engine::JsonNode;

namespace {

// Saved as its number, so Complete is written as 3 and Building as 2. Renumbering the states would
// change the meaning of saved text.
enum class QuestState { Locked = 0, Available = 1, Building = 2, Complete = 3 };

struct Quest {
    std::string Name;
    // The default is 1, not 0, so a State missing from the text can be told from one read as zero.
    QuestState State = QuestState::Available;
    ENGINE_JSON_FIELDS(Name, State)
    bool operator==(const Quest&) const = default;
};

struct Character {
    std::string CharacterName;
    bool IdleEnabled = false;
    Engine::Vector3 Position;
    std::string currentAnim = "idle";
    ENGINE_JSON_FIELDS(CharacterName, IdleEnabled, Position, currentAnim)
    bool operator==(const Character& o) const {
        return CharacterName == o.CharacterName && IdleEnabled == o.IdleEnabled &&
               Position.x == o.Position.x && Position.y == o.Position.y && Position.z == o.Position.z &&
               currentAnim == o.currentAnim;
    }
};

// Several defaults differ from zero or empty, which lets a test tell a member that was left alone
// from one that was overwritten with an empty value.
struct Save {
    std::string currentChapter = "training";
    int currentDay = 1;
    std::vector<Quest> quests;
    float ratio = 0.1f;
    std::int64_t saveDate = -1;
    std::vector<int> Boosters = {0, 0, 0, 0};
    std::vector<Character> characters;

    // The character list's key starts with a Cyrillic letter, so it is not the member's name.
    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        // The order of these calls is the order of the members in the text, and the exact dump
        // expected further down depends on it.
        visit("currentChapter", self.currentChapter);
        visit("currentDay", self.currentDay);
        visit("quests", self.quests);
        visit("ratio", self.ratio);
        visit("saveDate", self.saveDate);
        visit("Boosters", self.Boosters);
        // A hex escape takes in every hex digit after it. This one ends where it should because h
        // is not a hex digit.
        visit("\xD1\x81haracters", self.characters);
    }
    bool operator==(const Save&) const = default;
};

struct FloatHolder {
    float f = 0;
    ENGINE_JSON_FIELDS(f)
};

// Gathers the member kinds that the two writers could treat differently: integers at the ends of
// their ranges, an enum, float against double, vector<bool> with its proxy elements, a raw tree, a
// nested record and an empty list.
struct Everything {
    bool flag = true;
    std::uint64_t big = UINT64_MAX;
    std::int64_t small = INT64_MIN;
    QuestState state = QuestState::Complete;
    std::vector<float> floats;
    double precise = 0.1;
    std::vector<std::string> texts;
    std::vector<bool> flags = {true, false};
    Engine::Vector3 at{-0.0f, 1e20f, 1.5e-7f};
    Json raw = Json::parse(R"({"b":[1,2.5,"x"],"a":null})");
    Save nested;
    std::vector<FloatHolder> empty;
    ENGINE_JSON_FIELDS(flag, big, small, state, floats, precise, texts, flags, at, raw, nested, empty)
};

class JsonTest : public TestSupport::EngineTest {};

// Text written straight from a record is byte for byte the dump of its tree.
TEST_F(JsonTest, DirectTextIsTheTreesDump) {
    Everything e;
    // JSON has no spelling for NaN or infinity, so here both writers must settle on the same
    // substitute, whatever it is.
    e.floats = {0.1f,
                100.0f,
                1e-7f,
                -3.25f,
                std::numeric_limits<float>::quiet_NaN(),
                std::numeric_limits<float>::infinity(),
                16777216.0f};
    // Strings that need escaping, strings that are not ASCII and one that is not valid UTF-8. The
    // last one is given its length, 3 + 1 + 6 = 10, because a plain literal would end at the
    // embedded nul.
    e.texts = {"plain",
               "",
               "quote\"back\\slash/",
               "\n\t\x01\x1f\x7f",
               "Бьорн 🐉",
               "broken \xff\xfe tail",
               std::string("nul\0inside", 10)};
    e.nested.quests = {{"q", QuestState::Building}};
    e.nested.characters = {{"Björn", true, {1.5f, -2, 0.1f}, "walk"}};
    EXPECT_EQ(Engine::ToJsonText(e), Engine::DumpJson(Engine::ToJson(e)));
    // A second pass with the defaults covers the empty floats, texts and nested lists.
    EXPECT_EQ(Engine::ToJsonText(Everything{}), Engine::DumpJson(Engine::ToJson(Everything{})));
}

TEST_F(JsonTest, RecordDumpsInDeclaredOrderAndReadsBack) {
    Save save;
    save.quests = {{"L1D1Q1_intro", QuestState::Complete}, {"q2", QuestState::Building}};
    save.characters = {{"Björn", true, {1.5f, -2, 0.1f}, "walk"}};
    save.saveDate = 1700000000123;

    const std::string text = Engine::DumpJson(Engine::ToJson(save));
    EXPECT_EQ(text,
              "{\"currentChapter\":\"training\",\"currentDay\":1,"
              "\"quests\":[{\"Name\":\"L1D1Q1_intro\",\"State\":3},{\"Name\":\"q2\",\"State\":2}],"
              "\"ratio\":0.1,\"saveDate\":1700000000123,\"Boosters\":[0,0,0,0],"
              "\"сharacters\":[{\"CharacterName\":\"Björn\",\"IdleEnabled\":true,"
              "\"Position\":{\"x\":1.5,\"y\":-2.0,\"z\":0.1},\"currentAnim\":\"walk\"}]}");

    const auto json = Engine::ParseJson(text);
    ASSERT_TRUE(json.has_value());
    // The read gives an optional, so this comparison also fails if nothing was read.
    EXPECT_EQ(Engine::FromJson<Save>(*json), save);
    EXPECT_EQ(Engine::DumpJson(*json), text);  // parsing keeps member order
}

TEST_F(JsonTest, MissingNullAndUnknownMembersLeaveDefaults) {
    const auto json = Engine::ParseJson(
        "{\"unknown\":{\"deep\":[1,2]},\"currentChapter\":null,\"currentDay\":5,"
        "\"quests\":[{\"Name\":\"q1\"},null],\"characters\":[{\"CharacterName\":\"latin c\"}]}");
    ASSERT_TRUE(json.has_value());
    const auto save = Engine::FromJson<Save>(*json);
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->currentChapter, "training");
    EXPECT_EQ(save->currentDay, 5);
    ASSERT_EQ(save->quests.size(), 2u);
    // The element has no State, so that member keeps Available.
    EXPECT_EQ(save->quests[0], (Quest{"q1", QuestState::Available}));
    // A null element still takes its place in the list, as a default Quest. Skipping it would
    // shift the elements after it.
    EXPECT_EQ(save->quests[1], Quest{});
    EXPECT_EQ(save->Boosters, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(save->characters.empty());  // a key with a Latin c is another key
    // Unknown keys, nulls and missing members are normal input and must not log an error.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(JsonTest, MembersOfTheWrongKindFailTheReadWithTheirPath) {
    // Each text is valid JSON with one member that does not fit. 3000000000 is above the int limit
    // of 2147483647, 1e39 is above the largest float of about 3.4e38, and 1.5 is not whole. The
    // second string must appear in the message; list indices count from 0, so quests[1].State is
    // the second quest.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"currentDay\":\"5\"}", "currentDay"},
        {"{\"currentDay\":1.5}", "currentDay"},
        {"{\"currentDay\":3000000000}", "currentDay"},
        {"{\"ratio\":1e39}", "ratio"},
        {"{\"ratio\":-1e300}", "ratio"},
        {"{\"saveDate\":true}", "saveDate"},
        {"{\"quests\":{}}", "quests"},
        {"{\"quests\":[{\"Name\":\"a\"},{\"State\":\"Complete\"}]}", "quests[1].State"},
        {"{\"\xD1\x81haracters\":[{\"Position\":{\"x\":\"1\"}}]}", "сharacters[0].Position.x"},
        {"[1,2]", "expected an object"},
    };
    for (const auto& [text, where] : cases) {
        std::string error;
        // The parse result is dereferenced unchecked, so a case added to the table has to be
        // well-formed JSON.
        EXPECT_FALSE(Engine::FromJson<Save>(*Engine::ParseJson(text), &error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
    // A null in place of the whole record is a failure, unlike a null member. No error string is
    // passed here, so the message goes to the log.
    EXPECT_FALSE(Engine::FromJson<Save>(Json(nullptr)));
    EXPECT_TRUE(log->ContainsSubstring("Cannot read JSON record"));
}

// An optional member is left out while it holds none, and reads back as none when absent or null.
struct Timer {
    std::string Name;
    std::optional<std::string> Building;
    std::optional<int> End;
    ENGINE_JSON_FIELDS(Name, Building, End)
    bool operator==(const Timer&) const = default;
};

TEST_F(JsonTest, OptionalMembersAreWrittenOnlyWithAValue) {
    // Whether a value is held decides, not whether it is zero: the 0 in the second case is written
    // as "End":0.
    const std::pair<Timer, const char*> cases[] = {
        {{"a", std::nullopt, std::nullopt}, R"({"Name":"a"})"},
        {{"b", "Hall", 0}, R"({"Name":"b","Building":"Hall","End":0})"},
        {{"c", std::nullopt, 7}, R"({"Name":"c","End":7})"},
    };
    for (const auto& [timer, text] : cases) {
        EXPECT_EQ(Engine::ToJsonText(timer), text);
        EXPECT_EQ(Engine::DumpJson(Engine::ToJson(timer)), text);
        EXPECT_EQ(Engine::FromJson<Timer>(*Engine::ParseJson(text)), timer) << text;
    }
    EXPECT_EQ(Engine::FromJson<Timer>(*Engine::ParseJson(R"({"Name":"d","End":null})")),
              (Timer{"d", std::nullopt, std::nullopt}));
    std::string error;
    // Optional members are as strict about kind as the others: the text "7" is not taken as the
    // number 7.
    EXPECT_FALSE(Engine::FromJson<Timer>(*Engine::ParseJson(R"({"End":"7"})"), &error));
    EXPECT_NE(error.find("End"), std::string::npos) << error;
}

TEST_F(JsonTest, FloatsReadBackBitForBit) {
    // 7.038531e-26 is the one float whose shortest text, read as a double, casts to its neighbour.
    const float values[] = {0.1f,          1.0f,   -2.5f,       1.0f / 3.0f, 7.038531e-26f,
                            3.4028235e38f, 1e-45f, 16777216.0f, 0.0f};
    for (const float value : values) {
        const FloatHolder holder{value};
        const auto json = Engine::ParseJson(Engine::DumpJson(Engine::ToJson(holder)));
        const auto back = Engine::FromJson<FloatHolder>(*json);
        ASSERT_TRUE(back.has_value());
        // Comparing the bytes also tells 0.0 from -0.0, which == treats as equal.
        EXPECT_EQ(std::memcmp(&back->f, &value, sizeof value), 0) << value;
    }
    // A whole float keeps its ".0", so 100 is printed as 100.0 and still reads as a real number.
    EXPECT_EQ(Engine::DumpJson(Engine::ToJson(std::vector<float>{0.1f, 100.0f, 1e-7f})), "[0.1,100.0,1e-07]");
}

TEST_F(JsonTest, BadTextIsAnErrorNotAnException) {
    EXPECT_FALSE(Engine::ParseJson("{\"a\":").has_value());
    // No error string was passed, so the failure is logged once. The count must still be 1 after
    // the next call, which does pass one.
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);

    std::string error;
    EXPECT_FALSE(Engine::ParseJson("not json", &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(log->Count(Engine::LogType::Error), 1u);  // the caller took the message

    // The byte 0xFF cannot occur in UTF-8. The dump puts U+FFFD, three bytes long, in its place
    // and does not throw.
    EXPECT_EQ(Engine::DumpJson(Json("bad \xFF byte")), "\"bad \xEF\xBF\xBD byte\"");
}

TEST_F(JsonTest, DeepNestingIsRefusedBeforeItCanExhaustTheStack) {
    // Wraps the inner text in the given number of arrays: depth 2 around x gives [[x]].
    const auto nested = [](int depth, const std::string& inner) {
        return std::string(static_cast<size_t>(depth), '[') + inner +
               std::string(static_cast<size_t>(depth), ']');
    };
    std::string error;
    EXPECT_FALSE(Engine::ParseJson(nested(100000, ""), &error).has_value());
    EXPECT_NE(error.find("nested deeper than 512 levels"), std::string::npos) << error;

    // Brackets inside strings are text, and a document at the limit still reads and writes.
    const auto deepest = Engine::ParseJson(nested(512, R"("]]\"[[[[")"));
    ASSERT_TRUE(deepest.has_value());
    EXPECT_EQ(Engine::DumpJson(*deepest), nested(512, R"("]]\"[[[[")"));
}

TEST_F(JsonTest, LenientReaderReadsTheWrongKindAsEmpty) {
    const auto json = Engine::ParseJson(
        "{\"int\":7,\"real\":2.5,\"whole\":4.0,\"text\":\"12\",\"realText\":\"0.25\",\"word\":\"abc\","
        "\"yes\":true,\"yesText\":\"True\",\"big\":1700000000123,\"list\":[1,\"2\"],\"obj\":{\"v\":3}}");
    ASSERT_TRUE(json.has_value());
    const JsonNode root(*json);

    // One row per key, with what each typed read gives. 2.5 reads as int 0, not 2, while 4.0 is
    // whole and reads as 4. Numeric text is read as a number, but a number is not turned into
    // text. The value of "big" does not fit an int, so it reads as 0; floats near 1.7e12 lie
    // 131072 apart, so its last 123 is lost in rounding.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        bool asBool;
        const char* asString;
    } cases[] = {
        {"int", 7, 7, false, ""},      {"real", 0, 2.5f, false, ""},          {"whole", 4, 4, false, ""},
        {"text", 12, 12, false, "12"}, {"realText", 0, 0.25f, false, "0.25"}, {"word", 0, 0, false, "abc"},
        {"yes", 0, 0, true, ""},       {"yesText", 0, 0, true, "True"},       {"big", 0, 1.7e12f, false, ""},
        {"obj", 0, 0, false, ""},      {"missing", 0, 0, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(root[c.key].AsInt(), c.asInt) << c.key;
        EXPECT_EQ(root[c.key].AsFloat(), c.asFloat) << c.key;
        EXPECT_EQ(root[c.key].AsBool(), c.asBool) << c.key;
        EXPECT_EQ(root[c.key].AsString(), c.asString) << c.key;
    }
    EXPECT_EQ(root["big"].AsLong(), 1700000000123);
    EXPECT_EQ(root["list"][1].AsInt(), 2);
    EXPECT_FALSE(root["list"][5].Exists());
    // Indexing something that is not an object, or that does not exist, gives another absent node,
    // so a chain of lookups needs no checks in between.
    EXPECT_FALSE(root["int"]["deeper"][0].Exists());
    EXPECT_EQ(root["obj"]["v"].AsInt(), 3);
    // Members() keeps the order of the text, with "int" first.
    ASSERT_EQ(root.Members().size(), 11u);
    EXPECT_EQ(root.Members()[0].first, "int");
    EXPECT_EQ(root["list"].Elements().size(), 2u);
}

}  // namespace

// Objects wide enough for the key index behave as small ones: insertion order, one member per key (a repeated
// key in the text keeps the first place and the last value), lookups after removals, growth and copies.
TEST_F(JsonTest, WideObjectsKeepOrderAndFindEveryKey) {
    // The same steps run on a small object and on a wide one, and the results must not differ.
    for (const int width : {3, 40}) {
        SCOPED_TRACE(width);
        std::string text = "{";
        // Keys count down, so insertion order differs from sorted order. Width 3 gives k3, k2, k1
        // and then k1 again with -1: three members, k1 still last, its value -1.
        for (int i = width; i > 0; --i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        text += "\"k1\":-1}";
        auto json = Engine::ParseJson(text);
        ASSERT_TRUE(json);
        ASSERT_EQ(json->size(), static_cast<size_t>(width));
        EXPECT_EQ(json->begin().key(), "k" + std::to_string(width));
        EXPECT_EQ((*json)["k1"], -1);
        EXPECT_EQ(std::prev(json->end()).key(), "k1");

        json->erase("k2");
        EXPECT_FALSE(json->contains("k2"));
        // k2 stood in front of k1, so its removal must leave the lookups of the other keys intact.
        for (int i = 3; i <= width; ++i) EXPECT_EQ(json->at("k" + std::to_string(i)), i);
        (*json)["k2"] = 2;  // back, now at the end
        EXPECT_EQ(std::prev(json->end()).key(), "k2");

        // The copy must have its own members and lookups: adding "extra" to it may not show up in
        // the source.
        Json copy = *json;
        copy["extra"] = true;
        EXPECT_FALSE(json->contains("extra"));
        EXPECT_EQ(copy.at("k3"), 3);
        EXPECT_TRUE(Engine::DumpJson(copy).ends_with(R"("k2":2,"extra":true})")) << Engine::DumpJson(copy);
    }
}

// Removing members one by one, by key or through the iterator erase hands back, leaves the others in their
// order and findable, equal to an object built without the removed ones, at every width and past the point
// where the gaps are closed.
TEST_F(JsonTest, RemovedMembersLeaveTheOthersInOrder) {
    // Width 5 can be followed by hand: the keys take out k0 and k3, the iterators k2 and k4, and
    // k1 remains.
    for (const int width : {5, 40, 1000}) {
        SCOPED_TRACE(width);
        Json json = Json::object();
        for (int i = 0; i < width; ++i) json["k" + std::to_string(i)] = i;
        // Every third by key, from the front; then, through the iterators, each member whose number is even.
        for (int i = 0; i < width; i += 3) EXPECT_EQ(json.erase("k" + std::to_string(i)), 1u);
        // Erasing a key that is already gone returns 0 and changes nothing.
        EXPECT_EQ(json.erase("k0"), 0u);
        // The loop goes on from the iterator erase returns, because the erased one can no longer
        // be advanced. Stepping past the returned one as well would skip a member.
        for (auto it = json.begin(); it != json.end();)
            it = it.value().get<int>() % 2 == 0 ? json.erase(it) : std::next(it);

        Json expected = Json::object();
        for (int i = 0; i < width; ++i)
            if (i % 3 != 0 && i % 2 != 0) expected["k" + std::to_string(i)] = i;
        // Equality and the dump must not depend on how the object came to hold its members.
        EXPECT_EQ(json, expected);
        EXPECT_EQ(Engine::DumpJson(json), Engine::DumpJson(expected));
        for (int i = 0; i < width; ++i)
            EXPECT_EQ(json.contains("k" + std::to_string(i)), i % 3 != 0 && i % 2 != 0) << i;

        json["k0"] = 0;  // back, at the end
        EXPECT_EQ(std::prev(json.end()).key(), "k0");
        EXPECT_EQ(json.at("k0"), 0);
        // Taken before the source is emptied. It must keep all its members, which are the expected
        // ones plus the k0 put back.
        const Json copy = json;
        EXPECT_EQ(copy, json);
        while (!json.empty()) json.erase(json.begin());
        EXPECT_EQ(Engine::DumpJson(json), "{}");
        EXPECT_EQ(copy.size(), expected.size() + 1);
    }
}
