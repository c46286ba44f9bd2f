#include "story/UIQuestsContainer.h"

#include <algorithm>

#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "island/LocationController.h"
#include "story/IslandLookup.h"
#include "story/QuestSystem.h"

void UIQuestPackElement::SetQuestGroup(const std::string& packId) {
    _questPack = packId;
    UpdateTexts();
}

void UIQuestPackElement::UpdateTexts() {
    if (_questPack.empty()) return;
    if (!groupTitle)
        groupTitle = Engine::GameObject::Create("Title", &transform())->AddComponent<Engine::UI::Text>();
    groupTitle->SetText(Language::Get(_questPack + ".Title", Constants::LOCALIZATION_SHEET_QUESTS));
}

void UIQuestsContainer::Init() {
    if (!elementsRoot) elementsRoot = &gameObject();
    Engine::GameObject* card = Engine::GameObject::Create("QuestElement", &transform());
    card->SetActive(false);
    card->AddComponent<UIQuestElement>();
    Engine::GameObject* header = Engine::GameObject::Create("QuestPack", &transform());
    header->SetActive(false);
    elementsPool.emplace(card->GetComponent<UIQuestElement>(), &transform());
    groupsPool.emplace(header->AddComponent<UIQuestPackElement>(), &transform());
}

void UIQuestsContainer::SetQuestPack(BaseQuestPack* pack) {
    if (pack != QuestPack) {
        isSetNewPack = true;
        RemoveAllQuests();
    }
    QuestPack = pack;
}

void UIQuestsContainer::RemoveAllQuests() {
    std::vector<QuestGroup*> groups;
    for (const auto& [id, card] : _list)
        if (card && card->Group()) groups.push_back(card->Group());
    for (QuestGroup* group : groups) RemoveQuestElement(*group, true);
    std::vector<std::string> packs;
    for (const auto& [id, header] : activePacks) packs.push_back(id);
    for (const std::string& id : packs) RemoveQuestGroupElement(id);
}

void UIQuestsContainer::UpdateAllTexts() {
    for (const auto& [id, card] : _list)
        if (card) card->UpdateTexts();
}

void UIQuestsContainer::AddAvalailableQuests(bool needAnimation) {
    if (!QuestPack) return;
    for (QuestGroup* group : QuestPack->GetAvailableQuestGroups()) AddQuestElement(*group, needAnimation);
}

void UIQuestsContainer::RemoveCompletedQuests() {
    LocationController* island = Assets::Scripts::Cutscene::Island();
    if (!island) return;
    for (const auto& [id, group] : island->QuestSystem().AllQuestGroups)
        if (!group->GetAvalailableQuest()) RemoveQuestElement(*group, false);
}

void UIQuestsContainer::AddQuestElement(QuestGroup& group, bool needAnimation) {
    if (UIQuestElement* shown = GetQuestElement(group.GroupId())) {
        shown->UpdateCurrentQuest();
        return;
    }
    if (!elementsPool) return;
    UIQuestElement* card = elementsPool->Pop();
    if (!card) return;
    if (!group.PackId().empty()) {
        AddQuestGroupElement(group.PackId());
        activePacksElements[group.PackId()].emplace_back(card);
    }
    card->transform().SetParent(&elementsRoot->transform(), false);
    card->transform().SetAsLastSibling();
    card->SetQuestGroup(group);
    card->UpdateCurrentQuest();
    _list[group.GroupId()] = card;
    // A card added meanwhile waits unseen for the next card's end.
    if (needAnimation) card->transform().SetLocalScale({0, 0, 1});
    card->gameObject().SetActive(true);
}

void UIQuestsContainer::AddQuestGroupElement(const std::string& packId) {
    if (activePacks.contains(packId) || !groupsPool) return;
    activePacksElements[packId];
    UIQuestPackElement* header = groupsPool->Pop();
    if (!header) return;
    header->transform().SetParent(&elementsRoot->transform(), false);
    header->transform().SetAsLastSibling();
    header->SetQuestGroup(packId);
    activePacks[packId] = header;
    header->gameObject().SetActive(true);
}

void UIQuestsContainer::RemoveQuestElement(const QuestGroup& group, bool /*needAnimation*/) {
    const auto found = _list.find(group.GroupId());
    if (found == _list.end()) return;
    Engine::Ref<UIQuestElement> card = found->second;
    _list.erase(found);
    if (!card) return;
    card->UpdateStages();
    if (const auto pack = activePacksElements.find(group.PackId()); pack != activePacksElements.end()) {
        std::erase(pack->second, card);
        if (pack->second.empty()) RemoveQuestGroupElement(group.PackId());
    }
    DestroyItem(*card);
}

void UIQuestsContainer::RemoveQuestGroupElement(const std::string& packId) {
    const auto found = activePacks.find(packId);
    if (found == activePacks.end()) return;
    UIQuestPackElement* header = found->second.Get();
    activePacks.erase(found);
    activePacksElements.erase(packId);
    if (!header) return;
    header->gameObject().SetActive(false);
    groupsPool->Push(header);
}

void UIQuestsContainer::DestroyItem(UIQuestElement& card) {
    std::vector<UIQuestElement*> waiting;
    for (const auto& [id, shown] : _list)
        if (shown && shown->transform().localScale().x <= 0) waiting.push_back(shown.Get());
    for (UIQuestElement* next : waiting) next->transform().SetAsLastSibling();
    Engine::Destroy(card.gameObject());
    for (UIQuestElement* next : waiting) next->transform().SetLocalScale({1, 1, 1});
}

UIQuestElement* UIQuestsContainer::GetQuestElement(const std::string& groupId) const {
    const auto found = _list.find(groupId);
    return found != _list.end() ? found->second.Get() : nullptr;
}

UIQuestElement* UIQuestsContainer::GetFirstQuestElement() const {
    return _list.empty() ? nullptr : _list.begin()->second.Get();
}

int UIQuestsContainer::GetCompletedQuestsCount() const {
    return QuestPack ? static_cast<int>(QuestPack->GetCompletedQuestGroups().size()) : 0;
}

void UIQuestsContainer::RemoveElement(UIQuestElement& card) {
    if (card.Group()) RemoveQuestElement(*card.Group(), true);
}

UIQuestPackElement* UIQuestsContainer::GetPackElement(const std::string& packId) const {
    const auto found = activePacks.find(packId);
    return found != activePacks.end() ? found->second.Get() : nullptr;
}
