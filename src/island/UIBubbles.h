#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "island/UIDialogueBubble.h"
#include "journal/UISailingRewardNotification.h"

class BaseCharacter;
class UIMarketCoinButton;

// The island HUD's bubbles over characters: pools of speech bubbles and of quest icon bubbles that grow by a
// copy whenever every bubble of the pool is in use. A hidden bubble is an inactive one, free for the next.
class UIBubbles : public Engine::Component {
public:
    static constexpr const char* kDialogueBubble = "DialogueBubble";
    static constexpr const char* kQuestIconBubble = "QuestIconBubble";

    // Adds the part under the HUD's canvas, with its two template bubbles and the drakkar's marker, and hands
    // it to the HUD.
    static void BuildHudPart(Engine::Transform& canvas);

    // The first free speech bubble (a new copy when none is), showing the text over the character.
    UIDialogueBubble* ShowDialogueBubble(BaseCharacter& character, const std::string& text);
    UIQuestIconBubble* ShowQuestIconBubble(BaseCharacter& character, const std::string& questName);

    Engine::Ref<Engine::GameObject> parent;
    Engine::Ref<UIDialogueBubble> dialogueBubble;
    Engine::Ref<UIQuestIconBubble> questIconBubble;
    std::vector<Engine::Ref<UIDialogueBubble>> dialogueBubbles;
    std::vector<Engine::Ref<UIQuestIconBubble>> questIconsBubbles;
    // The markets' coin pickups, by market index.
    std::vector<Engine::Ref<UIMarketCoinButton>> MarketCoinButtons;
    // The marker over the drakkar, over the bubbles.
    Engine::Ref<UISailingRewardNotification> SailingRewardNotification;

private:
    template <class T>
    T* Free(std::vector<Engine::Ref<T>>& pool, const char* templateName);
};
