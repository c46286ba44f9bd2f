#pragma once

#include <string>
#include <string_view>

#include "engine/Text.h"

namespace Norvanes::Analytics {

// The analytics kind of a quest by its name.
class QuestTypeHelper {
public:
    static constexpr const char* NONE = "NONE";
    static constexpr const char* QUEST = "quest";
    static constexpr const char* EVENT = "event";

    // "quest" for a main-story quest id (L<n>D<n>Q<n>_ and the rest of its name), else "event" for a name
    // starting with "Drakkar", else "NONE"; case-sensitive.
    static std::string GetType(std::string_view questName) {
        static const Engine::Regex story("^L([0-9]+)D([0-9]+)Q([0-9]+)_");
        static const Engine::Regex drakkar("^Drakkar");
        if (story.IsMatch(questName)) return QUEST;
        if (drakkar.IsMatch(questName)) return EVENT;
        return NONE;
    }
};

}  // namespace Norvanes::Analytics
