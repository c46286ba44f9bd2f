/*
 * Decides when hint prompts may show and opens their windows. IsReady combines tests such as the
 * entry's level threshold, the player's progress, the kind of level last played and the Facebook
 * sign-in; Show then looks a window up and opens it. Both sending prompts share one show counter
 * in the progress data, so a showing of either uses up the allowance of the other.
 * RegisterTooltipAssets must run before a prompt list is read, because reading builds the entries
 * through the node registry.
 */
#include "story/TooltipData.h"

#include <algorithm>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/player_data/StorageController.h"
#include "core/settings/BuiltInSettings.h"
#include "economy/UIThanksForUpdatePopup.h"
#include "engine/Log.h"
#include "journal/UIQuestJournalWindow.h"
#include "journal/UISendingDrakkarsPopup.h"
#include "online/FacebookActions.h"
#include "online/UISocialPopups.h"
#include "story/NodeRegistry.h"
#include "story/TooltipDatabase.h"
#include "story/TooltipsController.h"
#include "ui/UIConstants.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UIRateUsPopup.h"

namespace Tooltips {

namespace {

// Outside a game (no Core) no prompt is ready.
bool Playing() {
    return Core::HasInstance();
}

// Needs a running Core, so the readiness tests check Playing() first. The reference is to the
// stored data itself, which is how the show counter and the recorded version written here reach
// the player's progress.
ProgressData& Progress() {
    return *Core::Instance()->StorageController()->Progress();
}

int BubblesLevel() {
    return Core::Instance()->GameController()->GetBubblesLevel();
}

// The last level played was of the default kind.
bool IsMainLevel() {
    return Core::Instance()->GameController()->LevelType == AdvancedType::Default;
}

bool IsBackFromLevel() {
    const ISceneLoader* loader = Core::Instance()->Service<ISceneLoader>();
    return loader && loader->IsBackFromMatch3();
}

// The controller's copies of the flags; none before it is made.
const TooltipsController* Controller() {
    return Core::Instance()->TooltipsController();
}

// The island window manager's window of class T; none (logged by the manager) without its template.
template <class T>
T* IslandWindow() {
    UIGameController* windows = UIGameController::Instance();
    return windows ? windows->GetWindow<T>() : nullptr;
}

template <class T>
void OpenIslandWindow() {
    if (T* window = IslandWindow<T>()) window->OpenWindow();
}

// What both sending prompts ask besides their own test.
bool CanOfferSending() {
    if (!Playing()) return false;
    const ProgressData& progress = Progress();
    // A count of 0 or 1 passes, so the two prompts together show at most twice.
    return IsBackFromLevel() && progress.SendingDrakkarsShowCount <= 1 && progress.IsSendingDrakkarsUnlock &&
           IsMainLevel();
}

void ShowSending() {
    if (auto* popup = IslandWindow<UISendingDrakkarsPopup>()) {
        popup->OpenWindow();
        // Counted only when the window was found, so a missing template does not use up a showing.
        ++Progress().SendingDrakkarsShowCount;
    }
}

constexpr int kSpeedup = 3, kMeet = 4;

// A drakkar pack list without a pack at sea or waiting to be met.
bool NoDrakkarUnderWay() {
    const auto& packs = Progress().DrakkarPacks_Data;
    // An empty list answers false; none_of alone would be true for it.
    return !packs.empty() && std::none_of(packs.begin(), packs.end(), [](const DrakkarPack_Data& pack) {
        return pack.Status == kSpeedup || pack.Status == kMeet;
    });
}

}  // namespace

bool TooltipWithLevel::IsLevelReady() const {
    // Playing() has to come first, since BubblesLevel() needs the Core.
    return Playing() && levelInfo.IsReady(comparerType, BubblesLevel());
}

bool TooltipFacebookLoggedIn::IsReady() {
    return FacebookActions::IsFacebookLoggedIn() && IsLevelReady();
}

bool TooltipFacebookLoggedFalse::IsReady() {
    return !FacebookActions::IsFacebookLoggedIn() && IsLevelReady();
}

bool TooltipFacebookSignIn::IsReady() {
    // The progress flag also rules out a player who signed in once and is signed out now.
    return Playing() && !Progress().EverLoginToFacebook && TooltipFacebookLoggedFalse::IsReady() &&
           IsMainLevel();
}

void TooltipFacebookSignIn::Show() {
    OpenIslandWindow<UIMoreFriendsPopup>();
}

void TooltipInviteFriends::Show() {
    Engine::Debug::LogError("Show");
    OpenIslandWindow<UIInviteFriendsPopUp>();
}

bool TooltipFollowUs::IsReady() {
    // Reads the controller's copy rather than the progress, so a follow recorded during the run
    // does not stop the prompt while this controller lives.
    return Playing() && Controller() && !Controller()->EverFollowUs() && IsLevelReady() && IsMainLevel();
}

void TooltipFollowUs::Show() {
    OpenIslandWindow<UIFollowUsPopup>();
}

bool TooltipWeAreSocial::IsReady() {
    return Playing() && Controller() && !Controller()->EverSocialUs() && IsLevelReady();
}

void TooltipWeAreSocial::Show() {
    Engine::Debug::LogError("WeAreSocialPopup");
}

bool TooltipRateUs::IsReady() {
    // Reads the live progress, so a rating recorded during the run stops the prompt at once.
    return Playing() && !Progress().EverRatedUs && IsLevelReady() && IsMainLevel();
}

void TooltipRateUs::Show() {
    if (auto* popup = IslandWindow<UIRateUsPopup>()) popup->OpenPopup([](PopupCallbackParameters) {});
}

void TooltipOpenQuests::Show() {
    OpenIslandWindow<UIQuestJournalWindow>();
}

void TooltipOpenAnimalQuests::Show() {
    if (!UIMainController::HasInstance()) return;
    // Looked up by window name in UIMainController, whereas TooltipOpenQuests finds its window by
    // class in UIGameController.
    if (UIBaseWindow* journal = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_JOURNAL))
        journal->OpenWindow();
}

bool TooltipPrimarySendingDrakkars::IsReady() {
    return CanOfferSending() && IsLevelReady();
}

void TooltipPrimarySendingDrakkars::Show() {
    ShowSending();
}

bool TooltipSendingDrakkars::IsReady() {
    if (!CanOfferSending()) return false;
    const int passed = BubblesLevel() - 1;
    // Level 176 gives 175, which passes; 171 gives 170 and fails the first test, and 172 gives
    // 171, which is not a multiple of 5. The first level that can pass is therefore 176.
    return passed > 170 && passed % 5 == 0 && NoDrakkarUnderWay();
}

void TooltipSendingDrakkars::Show() {
    ShowSending();
}

bool TooltipThanksForUpdatePopup::IsReady() {
    if (!Playing()) return false;
    std::string& recorded = Progress().LastAppVersion;
    const std::string& version = BuiltInSettings::GetGeneralSettings().version;
    if (recorded.empty()) {
        recorded = version;
        return false;
    }
    return recorded != version;
}

void TooltipThanksForUpdatePopup::Show() {
    OpenIslandWindow<UIThanksForUpdatePopup>();
}

void RegisterTooltipAssets() {
    // The initializer of a function-local static runs once, so later calls register nothing.
    static const bool registered = [] {
        using Assets::Scripts::Cutscene::NodeRegistry;
        // A prompt class needs a line here before a list may name it; an unregistered kind makes
        // the whole list fail to load.
        NodeRegistry::Register<TooltipFacebookSignIn>();
        NodeRegistry::Register<TooltipInviteFriends>();
        NodeRegistry::Register<TooltipFollowUs>();
        NodeRegistry::Register<TooltipWeAreSocial>();
        NodeRegistry::Register<TooltipRateUs>();
        NodeRegistry::Register<TooltipOpenQuests>();
        NodeRegistry::Register<TooltipOpenAnimalQuests>();
        NodeRegistry::Register<TooltipPrimarySendingDrakkars>();
        NodeRegistry::Register<TooltipSendingDrakkars>();
        NodeRegistry::Register<TooltipThanksForUpdatePopup>();
        NodeRegistry::Register<TooltipDragonTraining>();
        NodeRegistry::Register<TooltipPrimaryDragonTraining>();
        NodeRegistry::Register<TooltipSubordinates>();
        NodeRegistry::Register<TooltipPrimarySubordinates>();
        NodeRegistry::Register<TooltipPushEnable>();
        // The asset is handed out as its base type; a null from Read passes through with the error
        // text it set.
        Engine::AssetTypes::Register(
            std::string(TooltipDatabase::TypeName), [](const Engine::Json& doc, std::string& error) {
                return std::shared_ptr<Engine::SettingsAsset>(TooltipDatabase::Read(doc, error));
            });
        return true;
    }();
    (void)registered;
}

}  // namespace Tooltips
