/*
 * Reads unlock conditions from XML and tests them against the current game state. ReadXml calls
 * the type's Read, whose helpers throw on bad attributes, and turns an exception into a log entry
 * and false. IsFullfilled looks at the live chapter, level or quests on each call, so the answer
 * can change without reading the XML again.
 */
#include "story/UnlockConditions.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "core/Core.h"
#include "core/GameController.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "island/Locations.h"
#include "story/QuestSystem.h"

namespace {

using Assets::Scripts::Quests::QuestSystem;

// An attribute that is present but empty is accepted; only a missing one throws.
std::string Required(const Engine::XmlElement& element, const char* name) {
    std::optional<std::string> value = element.Attribute(name);
    if (!value) throw std::runtime_error(std::string("no attribute \"") + name + "\"");
    return std::move(*value);
}

// A decimal integer; 0 when absent.
int Number(const Engine::XmlElement& element, const char* name) {
    const std::optional<std::string> value = element.Attribute(name);
    // Absent and malformed differ: no attribute means a threshold of 0, while text that isn't a
    // number throws and makes ReadXml fail.
    if (!value) return 0;
    const std::optional<int> number = Assets::Scripts::Quests::ParseInt(*value);
    if (!number)
        throw std::runtime_error(std::string("attribute \"") + name + "\" is not a whole number: \"" +
                                 *value + "\"");
    return *number;
}

// Null when no island is loaded; the conditions that rely on it then count as not fulfilled.
QuestSystem* IslandQuests() {
    Locations* island = Locations::Instance();
    return island && island->LC ? &island->LC->QuestSystem() : nullptr;
}

}  // namespace

bool UnlockConditionBase::ReadXml(const Engine::XmlElement& element) {
    try {
        Read(element);
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Unlock condition <") + element.Name() + "> line " +
                                std::to_string(element.Line()) + ": " + e.what());
        return false;
    }
}

void UnlockChallengeCompleted::Read(const Engine::XmlElement& element) {
    _challengeId = Required(element, "challengeid");
}

void UnlockConditionLocationUnlocked::Read(const Engine::XmlElement& element) {
    _locationIndex = Number(element, "locationindex");
}

bool UnlockConditionLocationUnlocked::IsFullfilled() const {
    QuestSystem* quests = IslandQuests();
    const auto* chapter = quests ? quests->GetCurrentChapter() : nullptr;
    // Reaching the location is enough: an index of 3 holds for chapters at location 3, 4 and
    // later. Without a current chapter even an index of 0 fails.
    return chapter && chapter->LocationIndex >= _locationIndex;
}

void UnlockConditionMatch3LevelCompleted::Read(const Engine::XmlElement& element) {
    match3LevelIndex = Number(element, "minmatch3level");
}

bool UnlockConditionMatch3LevelCompleted::IsFullfilled() const {
    // Needs a live Core with its GameController. The bound is inclusive, so level 20 meets a
    // minimum of 20.
    return Core::Instance()->GameController()->GetBubblesLevel() >= match3LevelIndex;
}

void UnlockConditionQuestCompleted::Read(const Engine::XmlElement& element) {
    _questsNames = Assets::Scripts::Quests::SplitList(Required(element, "questname"));
}

bool UnlockConditionQuestCompleted::IsFullfilled() const {
    const QuestSystem* quests = IslandQuests();
    if (!quests) return false;
    // Every listed quest must be Complete. An id the story doesn't know counts as not completed,
    // while an empty list passes on any loaded island.
    for (const std::string& id : _questsNames) {
        const auto* quest = quests->GetQuestByName(id);
        if (!quest || quest->Status != QuestState::Complete) return false;
    }
    return true;
}

void UnlockQuestCondition::Read(const Engine::XmlElement& element) {
    // This attribute name has a capital I, unlike the all-lower-case names read above.
    _elementId = Required(element, "elementId");
}
