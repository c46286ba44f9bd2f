#include "story/UIQuestElement.h"

#include <string>

#include "core/localization/Language.h"
#include "core/settings/Constants.h"
#include "engine/Log.h"
#include "island/CommonSprites.h"

using Assets::Scripts::Quests::Quest;

namespace {

Engine::GameObject* Part(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* part = Engine::GameObject::Create(name, &parent.transform());
    part->transform().MakeRect();
    return part;
}

// A currency item with its icon and amount label.
UICurrencyItem* AddCurrencyItem(Engine::GameObject& parent, const char* name) {
    Engine::GameObject* object = Part(parent, name);
    auto* item = object->AddComponent<UICurrencyItem>();
    item->currencyImage = Part(*object, "Icon")->AddComponent<Engine::UI::Image>();
    item->coinsCountTextMP = Part(*object, "Amount")->AddComponent<Engine::UI::Text>();
    return item;
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void UIQuestElement::BuildParts() {
    if (questTitle) return;
    Engine::GameObject& root = gameObject();
    root.transform().MakeRect();
    questImage = Part(root, "Icon")->AddComponent<Engine::UI::Image>();
    questTitle = Part(root, "Title")->AddComponent<Engine::UI::Text>();
    goStages = Part(root, "Stages");
    stagesSlider = Part(*goStages, "Slider")->AddComponent<Engine::UI::Slider>();
    stagesTextElement = Part(*goStages, "Text")->AddComponent<Engine::UI::Text>();
    buttonPanel = Part(root, "Buttons");
    goTimer = Part(*buttonPanel, "Timer");
    finishCoinsButton = AddCurrencyItem(*buttonPanel, "FinishByCoins");
    finishCoinsButton->SetType(SoftCurrencyType::Coins);
    goFinishZeroQuest = Part(*buttonPanel, "Finish");
}

void UIQuestElement::SetQuestGroup(QuestGroup& group) {
    _questGroup = &group;
}

void UIQuestElement::UpdateCurrentQuest() {
    if (!_questGroup) return;
    if (Quest* current = _questGroup->GetAvalailableQuest(); current && current != _quest) SetQuest(*current);
    UpdateElement();
}

void UIQuestElement::UpdateElement() {
    UpdateButtons();
    UpdateTexts();
}

void UIQuestElement::SetQuest(Quest& quest) {
    BuildParts();
    _quest = &quest;
    questId = quest.Id;
    gameObject().SetName(quest.Id);
    if (!HasCommonSprite(kIconsFolder, quest.IconId)) {
        Engine::Debug::LogError("Quest " + quest.Id + ": no icon \"" + std::string(kIconsFolder) + "/" +
                                quest.IconId + ".png\", a stand-in shows");
        questImage->SetSprite(kStandInIcon);
    } else {
        questImage->SetSprite(quest.IconId);
    }
    UpdateTexts();
    _currencys = quest.PriceCurrency;
    for (const auto& [kind, amount] : _currencys) {
        Engine::Ref<UICurrencyItem>& item = _uiCurrencys[kind];
        if (!item) {
            item = AddCurrencyItem(*buttonPanel, "Price");
            item->transform().SetLocalScale({1, 1, 1});
        }
        newUiItem = item;
        runesCount = amount;
    }
    if (const auto runes = _uiCurrencys.find(static_cast<int>(SoftCurrencyType::Runes));
        runes != _uiCurrencys.end() && _currencys.contains(runes->first) && runes->second) {
        runes->second->gameObject().SetActive(true);
        runes->second->transform().SetLocalScale({1, 1, 1});
        runes->second->SetType(SoftCurrencyType::Runes);
    }
    UpdateStages();
}

UICurrencyItem* UIQuestElement::PriceItem(SoftCurrencyType kind) const {
    const int key = static_cast<int>(kind);
    if (!_currencys.contains(key)) return nullptr;
    const auto item = _uiCurrencys.find(key);
    return item != _uiCurrencys.end() ? item->second.Get() : nullptr;
}

void UIQuestElement::UpdateButtons() {
    if (!_quest) return;
    if (buttonPanel) buttonPanel->transform().SetLocalScale({1, 1, 1});
    const auto hidePrices = [this] {
        for (const auto& [kind, item] : _uiCurrencys)
            if (item) item->gameObject().SetActive(false);
        if (newUiItem) newUiItem->gameObject().SetActive(false);
    };
    switch (_quest->Status) {
        case Quest::State::Available:
            for (const auto& [kind, item] : _uiCurrencys) {
                if (!item) continue;
                const auto price = _currencys.find(kind);
                item->gameObject().SetActive(price != _currencys.end());
                if (price == _currencys.end()) continue;
                item->SetType(static_cast<SoftCurrencyType>(kind));
                item->SetText(std::to_string(price->second));
            }
            Show(goFinishZeroQuest, _currencys.empty());
            break;
        case Quest::State::Building:
            hidePrices();
            Show(goTimer, _quest->TimerActive);
            if (finishCoinsButton) finishCoinsButton->gameObject().SetActive(_quest->TimerActive);
            Show(goFinishZeroQuest, !_quest->TimerActive);
            break;
        case Quest::State::Locked:
        case Quest::State::Complete:
            break;
    }
}

void UIQuestElement::UpdateTexts() {
    if (_quest && questTitle)
        questTitle->SetText(Language::Get(_quest->Id + ".Title", Constants::LOCALIZATION_SHEET_QUESTS));
}

void UIQuestElement::UpdateStages() {
    transform().SetAsFirstSibling();
    if (!_questGroup) return;
    BuildParts();
    const int total = _questGroup->GetGuestsCount();
    const int complete = _questGroup->GetCompletedGuestsCount();
    goStages->SetActive(total > 1);
    stagesSlider->SetMaxValue(static_cast<float>(total));
    stagesSlider->SetValue(static_cast<float>(complete));
    stagesTextElement->SetText(std::to_string(complete) + " / " + std::to_string(total));
}

bool UIQuestElement::ShouldHideQuestElement() const {
    if (!_quest || _quest->DurationTotal > 0) return false;
    return _questGroup && _questGroup->GetCompletedGuestsCount() >= _questGroup->GetGuestsCount() - 1;
}

int UIQuestElement::CoinsPrice() const {
    const auto entry = [this](SoftCurrencyType kind) {
        const auto found = _currencys.find(static_cast<int>(kind));
        return found != _currencys.end() ? found->second : 0;
    };
    return entry(SoftCurrencyType::Runes) * 1000 + entry(SoftCurrencyType::Coins);
}
