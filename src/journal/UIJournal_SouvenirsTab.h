#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "journal/JournalTabs.h"
#include "journal/SouvenirsSettings.h"

class UIJournalNotificationsController;
class UIQuestJournalWindow;
namespace Souvenirs {
class SouvinirsController;
}

namespace Norvanes::Journal::Souvenirs {

// One souvenir of the list: its title, description and picture, with its install button or, once it is
// installed, the installed mark in its place.
class UISouvenirElement : public Engine::Component {
public:
    static constexpr const char* kTemplate = "SouvenirElement";
    // From the camera's arrival to its zoom back out.
    static constexpr float kZoomBackDelay = 1.5f;

    // Keeps the souvenir and the controller.
    void Init(const ::Souvenirs::SouvenirItem& container);
    // The texts and the picture, then the buttons.
    void Show();
    // Unlocked offers the install button, Installed shows the mark; an unknown status is logged and leaves
    // the template's buttons.
    void CheckButtonStatus();
    // Flies the camera to the souvenir's place, whose building takes the souvenir's skin on the camera's
    // arrival and zooms back out 1.5 s later; the status (and the panda of its souvenir) are saved at once,
    // and the journal closes. Nothing for an installed souvenir.
    void OnButtonClick_InstallSouvenir();
    const ::Souvenirs::SouvenirItem* Container() const { return _container; }

    Engine::Ref<Engine::UI::Text> _textTitle;
    Engine::Ref<Engine::UI::Text> _textDescription;
    Engine::Ref<Engine::UI::Image> _imageIcon;
    Engine::Ref<Engine::GameObject> _objectButtonInstall;
    Engine::Ref<Engine::GameObject> _objectButtonInstallLocked;

private:
    const ::Souvenirs::SouvenirItem* _container = nullptr;
    ::Souvenirs::SouvinirsController* _souvinirsController = nullptr;
};

// The journal's souvenirs tab: the unlocked souvenirs from the voyages, each with its install button; a
// cover while every one is locked.
class UIJournal_SouvenirsTab : public JournalTabBase {
public:
    static constexpr float kRowHeight = 240;
    static constexpr float kRowGap = 16;

    void Init() override;
    // The cover, or the list of the souvenirs not locked.
    void OpenTab() override;
    // Clears the new flags seen first, then empties the list.
    void CloseTab() override;
    // True, with the cover shown and the list hidden, while every souvenir is locked; else the list shows.
    bool CheckShowContent();
    // An element per souvenir not locked, named "Souvenir_<its index in the settings>".
    void CreateAll();
    void ResetAll();
    // While the tab is shown: every new flag is cleared (each saved and uploaded), the tab's badge goes out
    // and the journal's follow.
    void UpdateNotifications();
    // The tab's badge shows how many souvenirs are new.
    void ShowNotification();
    void OnButtonClick_SouvenirsTab() { OnButtonClick_Tab(*this, _questJournalWindow.Get()); }
    const std::vector<Engine::Ref<UISouvenirElement>>& Elements() const { return _souvenirsElements; }

    Engine::Ref<Engine::GameObject> _objectContent;
    Engine::Ref<Engine::GameObject> _objectLocked;
    std::string _prefabSouvenirElement = UISouvenirElement::kTemplate;
    Engine::Ref<Engine::GameObject> _parentForSouvenirsElements;

private:
    UISouvenirElement* Create();

    std::vector<Engine::Ref<UISouvenirElement>> _souvenirsElements;
    Engine::Ref<UIQuestJournalWindow> _questJournalWindow;
    Engine::Ref<UIJournalNotificationsController> _journalNotificationsController;
    ::Souvenirs::SouvinirsController* _souvinirsController = nullptr;
    const std::vector<::Souvenirs::SouvenirItem>* _containers = nullptr;
};

}  // namespace Norvanes::Journal::Souvenirs

using Norvanes::Journal::Souvenirs::UIJournal_SouvenirsTab;
