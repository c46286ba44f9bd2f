#include "journal/JournalTabs.h"

#include "core/Core.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "journal/DrakkarPacksController.h"

void JournalTabBase::OpenTab() {
    Show(true);
}

void JournalTabBase::CloseTab() {
    Show(false);
}

void JournalTabBase::Show(bool open) {
    _isOpen = open;
    if (auto* group = gameObject().GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(open ? 1.0f : 0.0f);
        group->SetInteractable(open);
        group->SetBlocksRaycasts(open);
    }
}

void UIEnchancement_Sailing::OpenTab() {
    JournalTabBase::OpenTab();
    Show_ConditionsBubblesLevels();
}

void UIEnchancement_Sailing::Show_ConditionsBubblesLevels() {
    const DrakkarPacksController* drakkars =
        Core::HasInstance() ? Core::Instance()->DrakkarPackController() : nullptr;
    if (!drakkars) return;
    const int won = drakkars->Get_CurrentLevelId();
    const int total = static_cast<int>(drakkars->Get_Levels().size());
    if (BubbleLevelText) BubbleLevelText->SetText(Engine::Text::Format("{0}/{1}", won, total));
    if (BubbleLevelSlider) {
        BubbleLevelSlider->SetMinValue(0);
        BubbleLevelSlider->SetMaxValue(static_cast<float>(total));
        BubbleLevelSlider->SetValue(static_cast<float>(won));
    }
}

void UIJournal_EnchancementTab::OpenTab() {
    JournalTabBase::OpenTab();
    SwitchSubTab(SailingSubtab());
}

void UIJournal_EnchancementTab::CloseTab() {
    JournalTabBase::CloseTab();
    if (_sailingSubtab) _sailingSubtab->CloseTab();
    if (_marketSubtab) _marketSubtab->CloseTab();
    _currentSubtabActive.Reset();
}

void UIJournal_EnchancementTab::SwitchSubTab(JournalTabBase* subtab) {
    if (!subtab || subtab == _currentSubtabActive.Get()) return;
    _currentSubtabActive = subtab;
    subtab->OpenTab();
    for (JournalTabBase* other :
         {static_cast<JournalTabBase*>(SailingSubtab()), static_cast<JournalTabBase*>(MarketSubtab())})
        if (other && other != subtab) other->CloseTab();
}
