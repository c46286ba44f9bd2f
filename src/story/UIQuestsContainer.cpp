/*
 * Keeps the journal's task list as rows under one root: pack headers, quest cards and an update
 * card. Init has to run first, as it builds the inactive templates and the pools that rows are
 * taken from. SetQuestPack then picks the pack, AddAvalailableQuests appends a card for each
 * available group, and LayOut turns the sibling order into positions. Cards are indexed by group
 * id and also listed per pack, so the last card of a pack takes its header with it. Removal runs
 * through the card's own animation, except when the story is disposed and the cards are destroyed
 * at once.
 */
#include "story/UIQuestsContainer.h"

#include <algorithm>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "island/LocationController.h"
#include "journal/JournalHudElements.h"
#include "journal/UIQuestJournalWindow.h"
#include "online/UIUpdatePosterPopup.h"
#include "story/Chapter.h"
#include "story/IslandLookup.h"
#include "story/QuestSystem.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

// The list's rows (canvas units).
constexpr float kHeaderHeight = 56;
constexpr float kCardHeight = 170;
// Added below every row, so the next row starts 186 units after a card's top and 72 after a
// header's.
constexpr float kRowGap = 16;
constexpr int kHeaderFont = 40;
// The update card's words over its button.
constexpr float kWordsShare = 0.55f;
// Split evenly around the card's centre, 210 units to each side. With a card of 170 the words take
// the upper 93.5 units, and the button gets the lower 76.5 less a margin of 8 above and below.
constexpr float kWatchWidth = 420;

}  // namespace

// The journal is closed before the poster opens. Each window is looked up on its own, so a missing
// one doesn't stop the other step.
void UIUpdateCard::ClickOnWatchButton() {
    UIGameController* windows = UIGameController::Instance();
    if (!windows) return;
    if (auto* journal = windows->GetWindow<UIQuestJournalWindow>()) journal->CloseWindow();
    if (auto* poster = windows->GetWindow<UIUpdatePosterPopup>()) poster->OpenWindow();
}

void UIQuestPackElement::SetQuestGroup(const std::string& packId) {
    _questPack = packId;
    UpdateTexts();
}

// Does nothing until a pack id is set, so the template in the pool never gets a label. The label
// is made on first use because Clone returns an element without one; a header reused for another
// pack keeps its label and only changes the text.
void UIQuestPackElement::UpdateTexts() {
    if (_questPack.empty()) return;
    if (!groupTitle) {
        Engine::GameObject* title = Engine::GameObject::Create("Title", &transform());
        title->transform().MakeRect();
        PopupTemplates::Fill(title->transform());
        groupTitle = PopupTemplates::Style(*title->AddComponent<Engine::UI::Text>(), kHeaderFont,
                                           Engine::UI::TextAnchor::MiddleLeft);
    }
    groupTitle->SetText(Language::Get(_questPack + ".Title", Constants::LOCALIZATION_SHEET_QUESTS));
}

void UIQuestsContainer::Init(UIJournal_TasksTab* tab) {
    ParentJournal = tab;
    // Without a root of its own the list uses this object, which then holds the templates as well
    // as the rows; LayOut passes over the templates because they are inactive.
    if (!elementsRoot) elementsRoot = &gameObject();
    // The update card is made once and stays hidden until AddUpdateCard. It is a single object
    // outside the pools, shown and hidden rather than created again.
    if (!_updateCard) {
        Engine::GameObject* update = Engine::GameObject::Create("UpdateCard", &elementsRoot->transform());
        update->SetActive(false);
        update->transform().MakeRect();
        _updateCard = update->AddComponent<UIUpdateCard>();
        Engine::GameObject* words = Engine::GameObject::Create("Text", &update->transform());
        words->transform().MakeRect();
        PopupTemplates::Place(words->transform(), {0, 1 - kWordsShare}, {1, 1});
        _updateCard->text = PopupTemplates::Style(*words->AddComponent<Engine::UI::Text>(), kHeaderFont,
                                                  Engine::UI::TextAnchor::MiddleCenter);
        Engine::GameObject* watch = Engine::GameObject::Create("Watch", &update->transform());
        watch->transform().MakeRect();
        PopupTemplates::Place(watch->transform(), {0.5f, 0}, {0.5f, 1 - kWordsShare}, {-kWatchWidth / 2, 8},
                              {kWatchWidth / 2, -8});
        // The handler holds a reference to the card and tests it, so a click after the card is
        // gone does nothing.
        watch->AddComponent<Engine::UI::Button>()->onClick().Subscribe([card = _updateCard] {
            if (card) card->ClickOnWatchButton();
        });
        PopupTemplates::AddLocalizedLabel(*watch, "Text", "QuestCard.Update.Watch");
        PopupTemplates::DressRow(*watch);
    }
    Engine::GameObject* card = Engine::GameObject::Create("QuestElement", &transform());
    card->SetActive(false);
    card->AddComponent<UIQuestElement>();
    Engine::GameObject* header = Engine::GameObject::Create("QuestPack", &transform());
    header->SetActive(false);
    // Each pool takes its template and the parent for its copies. The copies move under
    // elementsRoot only when they are shown.
    elementsPool.emplace(card->GetComponent<UIQuestElement>(), &transform());
    groupsPool.emplace(header->AddComponent<UIQuestPackElement>(), &transform());
}

// Null at any step, be it no island, no chapter or no current day, gives a null pack.
IJournalQuestPack* UIQuestsContainer::GetCurrentPack() const {
    LocationController* island = Assets::Scripts::Cutscene::Island();
    Assets::Scripts::Quests::Chapter* chapter = island ? island->QuestSystem().GetCurrentChapter() : nullptr;
    return chapter ? chapter->GetCurrentDay() : nullptr;
}

// The headers and cards one under the other in their order.
void UIQuestsContainer::LayOut() {
    // Distance from the root's top edge to the next row. A header followed by two cards gives 0,
    // then 56 + 16 = 72, then 72 + 170 + 16 = 258.
    float top = 0;
    for (int i = 0; i < elementsRoot->transform().childCount(); ++i) {
        Engine::GameObject& row = elementsRoot->transform().GetChild(i)->gameObject();
        // Hidden rows take no space, which covers the templates and a hidden update card.
        if (!row.activeSelf()) continue;
        const auto* card = row.GetComponent<UIQuestElement>();
        if (card && !card->Group()) continue;  // going
        const bool fullRow = card || row.GetComponent<UIUpdateCard>() || row.GetComponent<UIJournalAdsCard>();
        const float height = fullRow ? kCardHeight : kHeaderHeight;
        row.transform().MakeRect();
        // Anchored to the top edge over the full width. Y grows upwards, so both offsets are
        // negative: a card at top 72 spans -242 to -72.
        PopupTemplates::Place(row.transform(), {0, 1}, {1, 1}, {0, -top - height}, {0, -top});
        top += height + kRowGap;
    }
}

void UIQuestsContainer::SetQuestPack(IJournalQuestPack* shown) {
    auto* pack = dynamic_cast<BaseQuestPack*>(shown);
    // The old cards are removed before QuestPack changes. A pack that isn't a BaseQuestPack casts
    // to null and so empties the list like a null one; setting the same pack again leaves the
    // cards alone.
    if (pack != QuestPack) {
        isSetNewPack = true;
        RemoveAllQuests();
    }
    QuestPack = pack;
    // Only a Day that belongs to a chapter leads to its story; for other packs no disposal is
    // watched from here.
    const auto* day = dynamic_cast<const Assets::Scripts::Quests::Day*>(pack);
    if (QuestSystem* story = day && day->ParentChapter ? day->ParentChapter->Owner() : nullptr)
        WatchStory(*story);
}

void UIQuestsContainer::WatchStory(QuestSystem& story) {
    // Setting further days of the same story must not subscribe again. The handler holds a
    // weak-style reference and tests it, so it does nothing once the list is destroyed.
    if (_story == &story) return;
    _story = &story;
    story.OnDisposed.Subscribe([list = Engine::Ref<UIQuestsContainer>(this)] {
        if (list) list->ForgetStory();
    });
}

void UIQuestsContainer::ForgetStory() {
    _story = nullptr;
    QuestPack = nullptr;
    // The cards are destroyed here instead of going through RemoveQuestElement, which needs a
    // QuestGroup and starts the done animation.
    for (const auto& [id, card] : _list)
        if (card) {
            card->ReleaseQuest();
            Engine::Destroy(card->gameObject());
        }
    _list.clear();
    // The ids are copied first because RemoveQuestGroupElement erases from activePacks, which
    // would invalidate a loop running over it.
    std::vector<std::string> packs;
    for (const auto& [id, header] : activePacks) packs.push_back(id);
    for (const std::string& id : packs) RemoveQuestGroupElement(id);
    // Clears entries that have no header too, since RemoveQuestGroupElement returns early for
    // those and leaves their card lists behind.
    activePacksElements.clear();
    if (elementsRoot) LayOut();
}

void UIQuestsContainer::AddUpdateCard() {
    if (!_updateCard) return;
    _updateCard->text->SetText(Language::Get("QuestCard.Update", Constants::LOCALIZATION_SHEET_UI));
    // Moved behind all present rows before LayOut, which places rows strictly in sibling order.
    // Rows added later are appended after it.
    _updateCard->transform().SetAsLastSibling();
    _updateCard->gameObject().SetActive(true);
    LayOut();
}

void UIQuestsContainer::RemoveAllQuests() {
    // Gathered before any removal, as RemoveQuestElement erases from _list. The groups are read
    // here, so they must still be alive; ForgetStory is the way out when they are not.
    std::vector<QuestGroup*> groups;
    for (const auto& [id, card] : _list)
        if (card && card->Group()) groups.push_back(card->Group());
    for (QuestGroup* group : groups) RemoveQuestElement(*group, true);
    // Removing the last card of a pack has usually removed its header already; this pass takes the
    // headers that are left.
    std::vector<std::string> packs;
    for (const auto& [id, header] : activePacks) packs.push_back(id);
    for (const std::string& id : packs) RemoveQuestGroupElement(id);
}

void UIQuestsContainer::UpdateAllTexts() {
    for (const auto& [id, card] : _list)
        if (card) card->UpdateTexts();
}

// Appends cards or refreshes those already shown. Positions are not set here, so LayOut has to
// follow before new rows stand in their places.
void UIQuestsContainer::AddAvalailableQuests(bool needAnimation) {
    if (!QuestPack) return;
    for (QuestGroup* group : QuestPack->GetAvailableQuestGroups()) AddQuestElement(*group, needAnimation);
}

void UIQuestsContainer::RemoveCompletedQuests() {
    LocationController* island = Assets::Scripts::Cutscene::Island();
    if (!island) return;
    // Goes through the groups of the whole story, not just the shown pack. Groups without a card
    // cost only a failed lookup in RemoveQuestElement.
    for (const auto& [id, group] : island->QuestSystem().AllQuestGroups)
        if (!group->GetAvalailableQuest()) RemoveQuestElement(*group, false);
    LayOut();
}

void UIQuestsContainer::AddQuestElement(QuestGroup& group, bool needAnimation) {
    // A group has at most one card. Returning here also keeps a refreshed card from being counted
    // on the badge a second time.
    if (UIQuestElement* shown = GetQuestElement(group.GroupId())) {
        shown->UpdateCurrentQuest();
        return;
    }
    // A quest announced as new counts on the tasks tab's badge.
    const ProgressData* progress =
        Core::HasInstance() ? Core::Instance()->StorageController()->Progress() : nullptr;
    UIGameController* hud = UIGameController::HasInstance() ? UIGameController::Instance() : nullptr;
    if (progress && progress->IsNewQueststAvailble && hud && hud->journalNotificationsController) {
        ++hud->journalNotificationsController->currentJournalQuestsCount;
        hud->journalNotificationsController->UpdateTaskTabHint();
    }
    if (!elementsPool) return;
    UIQuestElement* card = elementsPool->Pop();
    if (!card) return;
    // The header is added before the card becomes the last sibling, so a new pack's header stands
    // above its first card. A group with an empty pack id gets a card without a header.
    if (!group.PackId().empty()) {
        AddQuestGroupElement(group.PackId());
        activePacksElements[group.PackId()].emplace_back(card);
    }
    card->transform().SetParent(&elementsRoot->transform(), false);
    card->transform().SetAsLastSibling();
    card->SetQuestGroup(group);
    card->UpdateCurrentQuest();
    card->ParentWindow = ParentJournal;
    // DestroyItem finds waiting cards through this index, and recognises them by a scale of 0 or
    // less.
    _list[group.GroupId()] = card;
    // A card added meanwhile waits unseen for the next card's end.
    if (needAnimation) card->transform().SetLocalScale({0, 0, 1});
    card->gameObject().SetActive(true);
}

void UIQuestsContainer::AddQuestGroupElement(const std::string& packId) {
    if (activePacks.contains(packId) || !groupsPool) return;
    // Makes an empty card list for the pack even if the pool then yields no header.
    activePacksElements[packId];
    UIQuestPackElement* header = groupsPool->Pop();
    if (!header) return;
    header->transform().SetParent(&elementsRoot->transform(), false);
    header->transform().SetAsLastSibling();
    header->SetQuestGroup(packId);
    activePacks[packId] = header;
    header->gameObject().SetActive(true);
}

// Does nothing for a group without a card. The entry leaves _list before DestroyItem runs, so the
// going card can't be found again by id or be taken for a waiting one.
void UIQuestsContainer::RemoveQuestElement(const QuestGroup& group, bool /*needAnimation*/) {
    const auto found = _list.find(group.GroupId());
    if (found == _list.end()) return;
    Engine::Ref<UIQuestElement> card = found->second;
    _list.erase(found);
    if (!card) return;
    // The stages are updated while the card still has its group; ReleaseQuest comes after, and
    // from then on LayOut gives the card no space.
    card->UpdateStages();
    card->ReleaseQuest();
    if (const auto pack = activePacksElements.find(group.PackId()); pack != activePacksElements.end()) {
        std::erase(pack->second, card);
        if (pack->second.empty()) RemoveQuestGroupElement(group.PackId());
    }
    DestroyItem(*card);
}

// The id must not refer to the key inside activePacks: that key is destroyed by the first erase,
// and the second erase still reads the id. Callers pass a copy or the group's own id.
void UIQuestsContainer::RemoveQuestGroupElement(const std::string& packId) {
    const auto found = activePacks.find(packId);
    if (found == activePacks.end()) return;
    UIQuestPackElement* header = found->second.Get();
    activePacks.erase(found);
    activePacksElements.erase(packId);
    if (!header) return;
    // Hidden before it goes back to the pool, where a later pack can pick it up again.
    header->gameObject().SetActive(false);
    groupsPool->Push(header);
}

// Input stays blocked from here until the card's callback, which both spawns the waiting cards and
// unblocks it. The callback must therefore run for every card, or the journal stays locked.
void UIQuestsContainer::DestroyItem(UIQuestElement& card) {
    Engine::Ref<UIQuestJournalWindow> journal = ParentJournal ? ParentJournal->questJournalWindow : nullptr;
    if (journal) journal->BlockInput();
    std::vector<Engine::Ref<UIQuestElement>> waiting;
    for (const auto& [id, shown] : _list)
        if (shown && shown->transform().localScale().x <= 0) waiting.push_back(shown);
    for (const Engine::Ref<UIQuestElement>& next : waiting) next->transform().SetAsLastSibling();
    card.DestroyItem([journal, waiting] {
        // Tested again because a waiting card may have been destroyed while the animation ran, for
        // instance by ForgetStory.
        for (const Engine::Ref<UIQuestElement>& next : waiting)
            if (next) next->PlaySpawnAnimation();
        if (journal) journal->UnlockInput();
    });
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
    // A card already released has no group, so asking to remove it twice has no further effect.
    if (card.Group()) RemoveQuestElement(*card.Group(), true);
}

UIQuestPackElement* UIQuestsContainer::GetPackElement(const std::string& packId) const {
    const auto found = activePacks.find(packId);
    return found != activePacks.end() ? found->second.Get() : nullptr;
}
