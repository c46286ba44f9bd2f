#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/helpers/ObjectsPool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "story/BaseQuestPack.h"
#include "story/QuestSystem.h"
#include "story/UIQuestElement.h"

// A header over the cards of one quest pack: its localized title "<pack id>.Title".
class UIQuestPackElement : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<UIQuestPackElement>();
    }
    void SetQuestGroup(const std::string& packId);
    void UpdateTexts();
    const std::string& PackId() const { return _questPack; }

    Engine::Ref<Engine::UI::Text> groupTitle;

private:
    std::string _questPack;
};

// The list's last card once the story's last quest is open: more tasks come with the next version.
class UIUpdateCard : public Engine::Component {
public:
    // Closes the journal and opens the poster of the coming version on the island.
    void ClickOnWatchButton();

    Engine::Ref<Engine::UI::Text> text;
};

// The journal's task list: one card per quest group of the shown pack with an open quest, with pack headers.
class UIQuestsContainer : public UIJournalTaskList {
public:
    using BaseQuestPack = Assets::Scripts::Quests::BaseQuestPack;
    using QuestGroup = Assets::Scripts::Quests::QuestGroup;
    using QuestSystem = Assets::Scripts::Quests::QuestSystem;

    // Makes the card and header templates and their pools under the list's root; the cards answer to the tab.
    void Init(UIJournal_TasksTab* tab);
    IJournalQuestPack* GetCurrentPack() const override;
    // Another pack removes every card first. The cards of a day go, without their animation, as soon as its
    // story is read anew or goes.
    void SetQuestPack(IJournalQuestPack* pack) override;
    void RemoveAllQuests() override;
    void UpdateAllTexts() override;
    void AddAvalailableQuests(bool needAnimation) override;
    // Removes the card of every group of the story that has no Available or Building member, and lays the
    // list out again.
    void RemoveCompletedQuests() override;
    void AddUpdateCard() override;
    void AddQuestElement(QuestGroup& group, bool needAnimation);
    void RemoveQuestElement(const QuestGroup& group, bool needAnimation);
    void AddQuestGroupElement(const std::string& packId);
    void RemoveQuestGroupElement(const std::string& packId);

    UIQuestElement* GetQuestElement(const std::string& groupId) const;
    // The card of the first group id.
    UIQuestElement* GetFirstQuestElement() const;
    int GetCompletedQuestsCount() const;
    void RemoveElement(UIQuestElement& card);
    UIQuestPackElement* GetPackElement(const std::string& packId) const;
    // The card's done animation with the journal's input blocked: cards waiting at scale 0 move to the end
    // of the list and spawn once the card has gone.
    void DestroyItem(UIQuestElement& card);

    BaseQuestPack* QuestPack = nullptr;
    Engine::Ref<UIJournal_TasksTab> ParentJournal;
    Engine::Ref<Engine::GameObject> elementsRoot;
    Engine::Ref<UIUpdateCard> _updateCard;
    bool isSetNewPack = false;

    // The headers and cards one under the other in their order; the video card, shown and hidden by the
    // tasks tab, lays its list out again.
    void LayOut();

private:
    void WatchStory(QuestSystem& story);
    // The story's model goes: the pack, every card and header are let go at once, no group read.
    void ForgetStory();

    // The story whose disposal the list listens for.
    QuestSystem* _story = nullptr;
    std::map<std::string, Engine::Ref<UIQuestElement>> _list;
    std::optional<ObjectsPool<UIQuestElement>> elementsPool;
    std::optional<ObjectsPool<UIQuestPackElement>> groupsPool;
    std::map<std::string, Engine::Ref<UIQuestPackElement>> activePacks;
    std::map<std::string, std::vector<Engine::Ref<UIQuestElement>>> activePacksElements;
};
