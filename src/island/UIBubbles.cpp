/*
 * Builds the HUD layer of bubbles over characters and hands the bubbles out from two pools.
 * BuildHudPart registers the templates, creates the layer and puts one bubble of each kind into
 * its pool. The Show methods then get an unused bubble through Free, which makes a copy when none
 * is left, and fill it. The active flag of a bubble's object is the only record of its use, so
 * hiding a bubble is enough to give it back.
 */
#include "island/UIBubbles.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "island/BaseCharacter.h"
#include "journal/UIMarketCoinButton.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

constexpr int kFont = 40;
constexpr float kIconSize = 120;

// A bubble pinned by the middle of its lower edge, hidden, with its panel and tail.
template <class T>
T* AddBubble(Engine::GameObject& root, const char* panel) {
    // With both anchors in the same corner the size delta is the actual size of the bubble,
    // whatever the size of its parent.
    Engine::Transform& t = root.transform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0.5f, 0});
    // Room for the content plus the padding on both sides: a padding of 10, for example, would
    // give 120 + 2 * 10 = 140 each way.
    t.SetSizeDelta(
        {kIconSize + 2 * UICharacterBubble::kPadding, kIconSize + 2 * UICharacterBubble::kPadding});
    auto* bubble = root.AddComponent<T>();
    bubble->group = root.AddComponent<Engine::UI::CanvasGroup>();
    // Neither the group nor the panel takes raycasts, so a bubble does not catch taps meant for
    // what lies under it.
    bubble->group->SetBlocksRaycasts(false);
    bubble->distToSpots = 0.98f;
    PopupTemplates::AddPanel(root, panel)->SetRaycastTarget(false);
    Engine::GameObject* tail = Engine::GameObject::Create("Tail", &t);
    // The tail is 36 wide and 28 high around the middle of the lower edge: it hangs 26 below the
    // bubble and overlaps it by 2.
    PopupTemplates::Place(tail->transform(), {0.5f, 0}, {0.5f, 0}, {-18, -26}, {18, 2});
    tail->AddComponent<Engine::UI::Image>()->SetSprite("DialogueBubbleTail");
    bubble->_triangleGO = tail;
    root.SetActive(false);
    return bubble;
}

void BuildDialogueBubble(Engine::GameObject& root) {
    auto* bubble = AddBubble<UIDialogueBubble>(root, "DialogueBubble");
    Engine::UI::Text* label = PopupTemplates::AddLabel(root, "Text");
    const float pad = UICharacterBubble::kPadding;
    // Stretched over the whole bubble less the padding, so the label follows a change of the
    // bubble's size.
    PopupTemplates::Place(label->transform(), {0, 0}, {1, 1}, {pad, pad}, {-pad, -pad});
    PopupTemplates::Style(*label, kFont);
    bubble->dialogueTextElement = label;
}

void BuildQuestIconBubble(Engine::GameObject& root) {
    auto* bubble = AddBubble<UIQuestIconBubble>(root, "QuestIconBubble");
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", &root.transform());
    const float pad = UICharacterBubble::kPadding;
    PopupTemplates::Place(icon->transform(), {0, 0}, {1, 1}, {pad, pad}, {-pad, -pad});
    bubble->_questIcon = icon->AddComponent<Engine::UI::Image>();
    bubble->_questIcon->SetRaycastTarget(false);
}

}  // namespace

void UIBubbles::BuildHudPart(Engine::Transform& canvas) {
    // The check keeps a second call, for a HUD built anew, from registering the same name again.
    if (!Engine::Templates::Has(kDialogueBubble))
        Engine::Templates::Register(kDialogueBubble, BuildDialogueBubble);
    if (!Engine::Templates::Has(kQuestIconBubble))
        Engine::Templates::Register(kQuestIconBubble, BuildQuestIconBubble);
    Engine::GameObject* root = Engine::GameObject::Create("Bubbles", &canvas);
    PopupTemplates::Fill(root->transform());
    auto* bubbles = root->AddComponent<UIBubbles>();
    bubbles->parent = root;
    bubbles->dialogueBubble =
        Engine::Instantiate(kDialogueBubble, &root->transform())->GetComponent<UIDialogueBubble>();
    bubbles->questIconBubble =
        Engine::Instantiate(kQuestIconBubble, &root->transform())->GetComponent<UIQuestIconBubble>();
    bubbles->dialogueBubble->parentRectTransform = root;
    bubbles->questIconBubble->parentRectTransform = root;
    // The templates are the first bubbles of their pools.
    bubbles->dialogueBubbles.push_back(bubbles->dialogueBubble);
    bubbles->questIconsBubbles.push_back(bubbles->questIconBubble);
    // Markets 0 and 1: a button's position in the list has to equal the index it is built with.
    for (int market = 0; market < 2; ++market)
        bubbles->MarketCoinButtons.emplace_back(UIMarketCoinButton::Build(root->transform(), market));
    bubbles->SailingRewardNotification = UISailingRewardNotification::Build(root->transform());
    if (auto* hud = canvas.gameObject().GetComponentInParent<UIGameController>()) {
        hud->bubbles = bubbles;
        hud->dialogueBubble = bubbles->dialogueBubble;
    }
}

template <class T>
T* UIBubbles::Free(std::vector<Engine::Ref<T>>& pool, const char* templateName) {
    // An entry whose reference is empty is passed over but stays in the pool.
    for (const auto& bubble : pool)
        if (bubble && !bubble->gameObject().activeSelf()) return bubble.Get();
    Engine::GameObject* copy =
        Engine::Instantiate(templateName, parent ? &parent->transform() : &transform());
    T* bubble = copy ? copy->GetComponent<T>() : nullptr;
    if (!bubble) return nullptr;
    bubble->parentRectTransform = parent;
    // Only a copy that has the right component joins the pool. With three bubbles all active, the
    // next request makes a fourth, and nothing here shrinks the pool again.
    pool.emplace_back(bubble);
    return bubble;
}

UIDialogueBubble* UIBubbles::ShowDialogueBubble(BaseCharacter& character, const std::string& text) {
    UIDialogueBubble* bubble = Free(dialogueBubbles, kDialogueBubble);
    if (!bubble) return nullptr;
    Engine::Debug::Log("[x] UIBubbles >> " + character.characterName + ": " + text);
    bubble->Show(character, text);
    return bubble;
}

UIQuestIconBubble* UIBubbles::ShowQuestIconBubble(BaseCharacter& character, const std::string& questName) {
    UIQuestIconBubble* bubble = Free(questIconsBubbles, kQuestIconBubble);
    if (!bubble) return nullptr;
    // A reused bubble would otherwise keep the scale left from its last use.
    bubble->transform().SetLocalScale({1, 1, 1});
    bubble->Show(character, questName);
    return bubble;
}
