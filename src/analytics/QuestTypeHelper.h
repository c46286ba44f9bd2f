#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Norvanes::Analytics {

// The analytics kind of a quest by its id.
class QuestTypeHelper {
public:
    // "quest" for ids of the form L<n>D<n>Q<n>_..., "event" for ids starting with "Drakkar", else "NONE".
    static std::string GetType(std::string_view questId) {
        if (IsStoryQuest(questId)) return "quest";
        if (questId.starts_with("Drakkar")) return "event";
        return "NONE";
    }

private:
    static bool IsStoryQuest(std::string_view id) {
        std::size_t at = 0;
        for (const char letter : {'L', 'D', 'Q'}) {
            if (at >= id.size() || id[at] != letter) return false;
            const std::size_t digits = ++at;
            while (at < id.size() && std::isdigit(static_cast<unsigned char>(id[at]))) ++at;
            if (at == digits) return false;
        }
        return at < id.size() && id[at] == '_';
    }
};

}  // namespace Norvanes::Analytics
