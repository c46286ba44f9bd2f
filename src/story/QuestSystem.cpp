/*
 * Reads the quest XML into chapters, days and quests, and keeps the indexes and start state that
 * the rest of the quest code works from. QuestFileReader builds and checks a complete set of
 * chapters on its own, throwing QuestFileError at the first fault, and QuestSystem replaces its
 * data only after that succeeds. Chapters own everything below them; AllQuests, AllQuestGroups and
 * _currentChapter are plain pointers into them and must be emptied with them. After a load the
 * quests are collected first, because the relations between them are worked out over AllQuests.
 */
#include "story/QuestSystem.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Xml.h"

namespace Assets::Scripts::Quests {

// Accepts a whole number with surrounding blanks and an optional sign: " +12 " gives 12. "12a", an
// empty text and a number beyond int give none.
std::optional<int> ParseInt(std::string_view value) {
    // The trimmed copy must outlive `digits`, which is a view into it.
    const std::string text = Engine::Text::Trim(value);
    std::string_view digits = text;
    // from_chars does not take a leading plus, so it is removed first. The check for a minus after
    // it keeps "+-5" from being read as -5.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-') return std::nullopt;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // position is checked as well.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// Entries are neither trimmed nor dropped when empty: "a,,b" gives three entries, "a, b" gives "a"
// and " b", and an empty value gives one empty entry.
std::vector<std::string> SplitList(const std::string& value) {
    std::vector<std::string> entries;
    std::size_t begin = 0;
    for (std::size_t comma; (comma = value.find(',', begin)) != std::string::npos; begin = comma + 1)
        entries.push_back(value.substr(begin, comma - begin));
    entries.push_back(value.substr(begin));
    return entries;
}

namespace {

using Engine::XmlElement;

// Ignores case and surrounding blanks; other forms such as "1" or "yes" give none. The case change
// covers ASCII letters only and does not depend on the locale.
std::optional<bool> ParseBool(std::string_view value) {
    std::string text = Engine::Text::Trim(value);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// "Runes" or "Coins", or the number of one of them.
std::optional<SoftCurrencyType> ParseCurrency(std::string_view value) {
    // The names must match exactly, case and blanks included, while a number goes through ParseInt
    // and may have blanks around it.
    if (value == "Runes") return SoftCurrencyType::Runes;
    if (value == "Coins") return SoftCurrencyType::Coins;
    const std::optional<int> number = ParseInt(value);
    // An empty optional equals no int, so text that is not a number falls through to the last
    // return.
    if (number == static_cast<int>(SoftCurrencyType::Runes) ||
        number == static_cast<int>(SoftCurrencyType::Coins))
        return static_cast<SoftCurrencyType>(*number);
    return std::nullopt;
}

// Reads one document into chapters of its own, checking it whole.
class QuestFileReader {
public:
    // Meant for one call per reader: the chapters are moved out at the end, but the quest ids and
    // group days stay behind. Chapters outside a "mainstory" element are not read.
    KeyedList<std::string, std::unique_ptr<Chapter>> Read(std::string_view text) {
        std::string error;
        const auto document = Engine::XmlDocument::Parse(text, &error);
        if (!document) throw QuestFileError("The quest file is not well-formed XML: " + error);
        for (const XmlElement& story : document->ElementsNamed("mainstory"))
            for (const XmlElement& element : story.Descendants("chapter")) ReadChapter(element);
        return std::move(chapters_);
    }

private:
    // What an error names: the line and the element.
    struct Place {
        // Only a reference, so a Place must not outlive the loop step or call that holds the
        // element.
        const XmlElement& element;
        std::string what;  // as `chapter "training"`
    };

    [[noreturn]] static void Fail(const Place& place, const std::string& problem) {
        throw QuestFileError("Quest file line " + std::to_string(place.element.Line()) + ": " + place.what +
                             ": " + problem);
    }
    // Tests that the attribute is there, not that it has content.
    static std::string Required(const Place& place, const char* name) {
        std::optional<std::string> value = place.element.Attribute(name);
        if (!value) Fail(place, std::string("has no attribute \"") + name + "\"");
        return std::move(*value);
    }
    // Turns a parser's empty result into an error that shows the raw text: a duration of "5m"
    // gives: attribute "duration" is not a whole number: "5m".
    template <class T>
    static T Parsed(const Place& place, const char* name, const std::string& value,
                    std::optional<T> (*parse)(std::string_view), const char* expected) {
        const std::optional<T> parsed = parse(value);
        if (!parsed)
            Fail(place, std::string("attribute \"") + name + "\" is not " + expected + ": \"" + value + "\"");
        return *parsed;
    }
    // The default stands in for a missing attribute only; one that is present but malformed fails
    // the read.
    static int Int(const Place& place, const char* name, int absent = 0) {
        const std::optional<std::string> value = place.element.Attribute(name);
        return value ? Parsed(place, name, *value, ParseInt, "a whole number") : absent;
    }
    // A missing attribute counts as false; a present one must be true or false.
    static bool Bool(const Place& place, const char* name) {
        const std::optional<std::string> value = place.element.Attribute(name);
        return value && Parsed(place, name, *value, ParseBool, "true or false");
    }
    static std::string Text(const Place& place, const char* name) {
        return place.element.Attribute(name).value_or("");
    }

    void ReadChapter(const XmlElement& element) {
        const Place unnamed{element, "a chapter"};
        auto chapter = std::make_unique<Chapter>();
        chapter->Id = Required(unnamed, "id");
        const Place place{element, "chapter \"" + chapter->Id + "\""};
        // Checked across the whole file, since chapters are looked up by id alone.
        if (chapters_.Contains(chapter->Id)) Fail(place, "the id is used by an earlier chapter");
        chapter->LocationIndex = Int(place, "locationindex");
        for (const XmlElement& dayElement : element.Descendants("day")) {
            auto day = std::make_unique<Day>();
            // Days are numbered by position from 1, because the size is taken before the day is
            // added. This id is separate from the dayIndex attribute.
            day->Id = static_cast<int>(chapter->Days.size()) + 1;
            // The chapter lives on the heap, so this pointer stays good when its unique_ptr is
            // moved into the list.
            day->ParentChapter = chapter.get();
            day->DayIndex = Int({dayElement, place.what + ", day " + std::to_string(day->Id)}, "dayIndex");
            for (const XmlElement& questElement : dayElement.Descendants("quest"))
                ReadQuest(questElement, *day);
            // Copied beforehand because the order in which arguments are evaluated is not fixed,
            // and `day` may already be moved from when its id is read.
            const int id = day->Id;
            chapter->Days.Add(id, std::move(day));
        }
        // 1 is the id of the first day; 0 matches no day and marks a chapter without days.
        chapter->CurrentDayId = chapter->Days.empty() ? 0 : 1;
        // The place in the file from 1, counted over all "mainstory" elements; NextChapter relies
        // on it to find the following chapter.
        chapter->No = static_cast<int>(chapters_.size()) + 1;
        const std::string id = chapter->Id;
        chapters_.Add(id, std::move(chapter));
    }

    void ReadQuest(const XmlElement& element, Day& day) {
        auto quest = std::make_unique<Quest>();
        quest->Id = Required({element, "a quest"}, "id");
        const Place place{element, "quest \"" + quest->Id + "\""};
        // Quest ids must be unique over the whole file, not just the day, because AllQuests is
        // keyed by them across all chapters.
        if (!questIds_.insert(quest->Id).second) Fail(place, "the id is used by an earlier quest");
        quest->IconId = Text(place, "icon");
        quest->QuestsOnStart = SplitList(Required(place, "questsOnStart"));
        quest->QuestsOnFinish = SplitList(Required(place, "questsOnFinish"));
        quest->Title = Text(place, "title");
        quest->Condition = Int(place, "condition");
        quest->DurationTotal = quest->Duration = Int(place, "duration");
        quest->ActionsOnAvailable = Text(place, "onavailable");
        quest->ActionsOnStart = Text(place, "onstart");
        quest->ActionsOnFinish = Text(place, "onfinish");
        // Without a groupID the quest goes into a group named after its own id.
        quest->GroupId = element.Attribute("groupID").value_or(quest->Id);
        quest->Autostart = Bool(place, "autostart");
        quest->EventsQuest = Bool(place, "eventsquest");
        quest->SpeedupCharacter = Text(place, "speedupcharacter");
        // Text gives an empty string for a missing attribute, so here missing and empty both keep
        // the quest's default; the same holds for priceStars.
        if (const std::string type = Text(place, "priceType"); !type.empty())
            quest->PriceType =
                Parsed(place, "priceType", type, ParseCurrency, "Runes, Coins or their number");
        if (const std::string stars = Text(place, "priceStars"); !stars.empty())
            quest->PriceStars = Parsed(place, "priceStars", stars, ParseInt, "a whole number");
        // Zero or negative stars add no price entry. Otherwise the stars are stored under the
        // currency in PriceType.
        if (quest->PriceStars > 0)
            quest->PriceCurrency[static_cast<int>(quest->PriceType)] = quest->PriceStars;
        ReadPrice(element, place, *quest);
        quest->QuestLine = "Main";
        quest->ParentDay = &day;
        quest->QuestPack = day.Title;
        // The first quest of a group records its day and later ones must be in the same day: if
        // quests in day 1 and day 2 both name group "g", the second one fails.
        const auto [groupDay, fresh] = groupDays_.try_emplace(quest->GroupId, &day);
        if (!fresh && groupDay->second != &day)
            Fail(place, "attribute \"groupID\": group \"" + quest->GroupId + "\" is used in another day");
        // Hands the quest over to the day, so it comes last, after every use of `quest`.
        day.AddQuest(std::move(quest));
    }

    // The "currency" elements after the quest's first "levelcurrency".
    static void ReadPrice(const XmlElement& element, const Place& place, Quest& quest) {
        const auto start = element.Descendants("levelcurrency");
        if (start.empty()) return;
        for (const XmlElement& currency : element.Descendants("currency")) {
            // Descendants finds currencies at any depth, so the position in the document decides:
            // those that come before the first "levelcurrency" are skipped.
            if (currency.Offset() <= start.front().Offset()) continue;
            const Place entry{currency, place.what + ", currency"};
            const int kind = static_cast<int>(Parsed(entry, "type", Required(entry, "type"), ParseCurrency,
                                                     "Runes, Coins or their number"));
            const int value = Int(entry, "value");
            // Stars are added to a Runes price instead of clashing with it: 3 stars and a Runes
            // value of 50 give 53.
            if (kind == static_cast<int>(SoftCurrencyType::Runes) && quest.PriceStars > 0) {
                // Added in 64 bits, so the sum cannot overflow before it is compared with the int
                // range.
                const std::int64_t sum = std::int64_t{quest.PriceStars} + value;
                if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min())
                    Fail(entry, "the Runes price is out of range");
                quest.PriceCurrency[kind] = static_cast<int>(sum);
            } else if (!quest.PriceCurrency.emplace(kind, value).second) {
                // emplace refuses a kind that is already there, which includes one stored from
                // priceStars: stars priced in Coins plus a Coins currency end here.
                Fail(entry, "the currency " + std::to_string(kind) + " is priced twice");
            }
        }
    }

    KeyedList<std::string, std::unique_ptr<Chapter>> chapters_;
    std::unordered_set<std::string> questIds_;
    // The day of the first quest seen in each group; the pointer serves only for comparison.
    std::unordered_map<std::string, const Day*> groupDays_;
};

}  // namespace

// Disposing first means a failed load leaves the system empty, not holding old quests.
void QuestSystem::Initialize() {
    Dispose();
    ReadXml();
}

bool QuestSystem::ReadXml() {
    std::shared_ptr<Engine::TextAsset> file;
    // An exception while loading is treated like a missing file. Errors in the content are not
    // caught: a QuestFileError from the parsing below reaches the caller.
    try {
        if (::AssetBundlesLoader* loader =
                Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr)
            file = loader->GetSettingsXMLAsset("", "quests");
    } catch (const std::exception&) {
        file = nullptr;
    }
    if (!file) {
        Engine::Debug::LogError("Problem loading XML");
        return false;
    }
    const bool read = ReadXml(file->Text());
    Engine::Debug::Log("[x] QuestSystem >> quests.xml read: " + std::to_string(Chapters.size()) +
                       " chapters, " + std::to_string(AllQuests.size()) + " quests");
    return read;
}

bool QuestSystem::ReadXml(std::string_view text) {
    // Parsed before anything is cleared, so a broken or empty document leaves the present quests
    // in place.
    auto chapters = QuestFileReader().Read(text);
    if (chapters.empty()) return false;
    // Dispose clears the current chapter id, so it is carried over by hand to let a reload stay in
    // the same chapter.
    const std::string current = CurrentChaperId;
    Dispose();
    CurrentChaperId = current;
    Chapters = std::move(chapters);
    for (const auto& [id, chapter] : Chapters) chapter->owner_ = this;
    // The order matters: UpdateQuestsRelations walks AllQuests and does nothing while that list is
    // empty.
    CollectAllQuests();
    CollectAllQuestGroups();
    UpdateQuestsRelations();
    return true;
}

void QuestSystem::Dispose() {
    // Raised while the data still exists, so handlers can look at it; afterwards the handlers are
    // gone too. The pointer lists are then emptied before Chapters destroys what they point to.
    OnDisposed.RaiseAndClear();
    AllQuests.Clear();
    AllQuestGroups.Clear();
    Chapters.Clear();
    CurrentChaperId.clear();
    FinishingQuestId.clear();
    // The per-frame routine must not tick a chapter that is gone.
    _currentChapter = nullptr;
}

// Stores plain pointers that stay good until Chapters is cleared. The reader has already refused
// duplicate quest ids.
void QuestSystem::CollectAllQuests() {
    for (const auto& [chapterId, chapter] : Chapters)
        for (const auto& [dayId, day] : chapter->Days)
            for (const auto& [id, quest] : day->Quests) AllQuests.Add(id, quest.get());
}

void QuestSystem::CollectAllQuestGroups() {
    for (const auto& [chapterId, chapter] : Chapters)
        for (const auto& [dayId, day] : chapter->Days)
            for (const auto& [id, group] : day->QuestGroups) AllQuestGroups.Add(id, group.get());
}

// Counts for each quest how many others lead to it through QuestsOnFinish, then opens those with
// none. If A and B both finish into C, C requires 2 while A and B become Available.
void QuestSystem::UpdateQuestsRelations() {
    // Reset first, so running this again does not add to old counts.
    for (const auto& [id, quest] : AllQuests) quest->RequiredQuests = 0;
    // Ids that match no quest, such as the empty entry of an empty list, are passed over. An id
    // listed twice counts twice.
    for (const auto& [id, quest] : AllQuests)
        for (const std::string& follower : quest->QuestsOnFinish)
            if (Quest* next = AllQuests.Find(follower)) ++next->RequiredQuests;
    // Needs its own pass, since a count is final only after every quest has been visited.
    for (const auto& [id, quest] : AllQuests)
        if (quest->RequiredQuests == 0) quest->Status = Quest::State::Available;
}

Quest* QuestSystem::GetQuest(const std::string& id) const {
    Quest* quest = AllQuests.Find(id);
    if (!quest) Engine::Debug::LogError("QUEST: " + id + " not found!!!");
    return quest;
}

// Also remembers the chapter found, and that is the one Update ticks. A failed lookup leaves the
// remembered chapter unchanged.
Chapter* QuestSystem::GetCurrentChapter() {
    Chapter* chapter = CurrentChaperId.empty() ? nullptr : Chapters.Find(CurrentChaperId);
    if (chapter) _currentChapter = chapter;
    return chapter;
}

// Null when no finish is pending, when the id is unknown, or when the quest is already Complete.
Quest* QuestSystem::UnfinishedFinishingQuest() const {
    Quest* quest = FinishingQuestId.empty() ? nullptr : GetQuestByName(FinishingQuestId);
    return quest && quest->Status != Quest::State::Complete ? quest : nullptr;
}

void QuestSystem::SettleFinish(const Quest& quest) {
    // Settling a different quest must not drop the pending one, so the ids are compared first.
    if (FinishingQuestId == quest.Id) FinishingQuestId.clear();
}

bool QuestSystem::NextChapter() {
    const Chapter* current = Chapters.Find(CurrentChaperId);
    // Chapters are numbered by their place in the file, from 1: the next one is at the current one's number.
    if (!current || static_cast<std::size_t>(current->No) >= Chapters.size()) return false;
    // This index counts from 0: with three chapters, the chapter with No 1 leads to index 1, the
    // second one, and No 3 has already returned false.
    const auto& [id, next] = Chapters[static_cast<std::size_t>(current->No)];
    // Set before the call below, so code run from it already sees the new chapter as current.
    CurrentChaperId = id;
    next->RunZeroQuests();
    return true;
}

void QuestSystem::RunZeroQuests() {
    // Going through GetCurrentChapter also sets the chapter that Update ticks.
    if (Chapter* chapter = GetCurrentChapter()) chapter->RunZeroQuests();
}

// Runs until its owner stops it. Each round waits for the end of the frame before ticking, and
// rounds without a chapter, as after Dispose, do nothing.
Engine::Routine QuestSystem::Update() {
    for (;;) {
        co_await Engine::EndOfFrame();
        if (_currentChapter) _currentChapter->Update();
    }
}

}  // namespace Assets::Scripts::Quests
