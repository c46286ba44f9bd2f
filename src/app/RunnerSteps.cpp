/*
 * Acts in a player's place while a run is driven frame by frame: it answers popups and dialogue,
 * taps named targets, edits saved progress and logs in to the social network. Most functions take
 * one look at the current state, act at most once and return, so they must be called again each
 * frame, and the classes carry what has to last between looks. Scripted taps and automatic answers
 * are tied together: AnswerCutScene leaves story popups whose button a script awaits, while
 * ScriptedTaps holds back during cut-scenes and window animations. FinishUploads is the exception,
 * since it runs frames itself.
 */
#include "app/RunnerSteps.h"

#include <curl/curl.h>

#include <string>

#include "core/Core.h"
#include "core/interfaces/IOnlineServices.h"
#include "core/player_data/ProgressData.h"
#include "economy/UIDailyBonusNewPopup.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "events/UIFindThePigPopup.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingSkins.h"
#include "island/CameraController.h"
#include "island/CharacterInteract.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "journal/UIQuestJournalWindow.h"
#include "online/FacebookActions.h"
#include "platform/Platform.h"
#include "platform/SdkCallLog.h"
#include "shell/StartLoading.h"
#include "story/ActionManager.h"
#include "story/UIAreaRewardPopup.h"
#include "story/UIChapterCompletedRewardPopup.h"
#include "story/UICharacterDialogueWindow.h"
#include "story/UIObjectUnlockedPopup.h"
#include "story/UISpeedUpPopup.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIGameController.h"
#include "ui/UIMainController.h"
#include "ui/UISavesResolver.h"
#include "ui/UIUserInputWindow.h"

namespace Game {

namespace {

// For "the local" with level 12 and 300 coins this gives "the local (level 12, 300 coins)".
std::string Describe(const char* which, const SavesContainer& saves) {
    return std::string(which) + " (level " + std::to_string(saves.Level) + ", " +
           std::to_string(saves.Coins) + " coins)";
}

// Without a core or an online service nothing counts as uploading, so quitting early in the
// start-up does not wait for a save.
bool UploadingSave() {
    const Core* core = Core::Instance();
    const IOnlineServices* online = core ? core->Service<IOnlineServices>() : nullptr;
    return online && online->IsUploadingSave();
}

bool Uploading() {
    return UploadingSave() || Platform::SdkCallLog::Sending();
}

}  // namespace

void AnswerSavesConflict() {
    auto* popup = Engine::FindObjectOfType<UISavesResolver>();
    if (!popup || !popup->IsWindowCompletelyOpen()) return;
    const SavesContainer& local = popup->LocalSaves();
    const SavesContainer& server = popup->ServerSaves();
    // Level decides first and coins only break a tie: a server save of level 7 with 100 coins
    // beats a local one of level 6 with 900. Both comparisons are strict, so equal saves keep the
    // local one.
    const bool serverNewer =
        server.Level > local.Level || (server.Level == local.Level && server.Coins > local.Coins);
    Engine::Debug::Log("[x] norvanes >> answering the saves conflict: keeping the newer progress, " +
                       (serverNewer ? Describe("the server's", server) : Describe("the local", local)));
    Engine::UI::Button* button = serverNewer ? popup->_buttonServer.Get() : popup->_buttonLocal.Get();
    if (button) button->onClick().Raise();
}

namespace {

// A popup holding a button the scripted taps await is left for them.
template <class Popup>
Popup* OpenPopup(const ScriptedTaps* taps) {
    Popup* popup = Engine::FindObjectOfType<Popup>();
    if (!popup || !popup->IsWindowCompletelyOpen()) return nullptr;
    // With no scripted taps an open popup is returned whatever buttons it holds. Awaits also
    // matches the name tapped last, so a popup is not closed before it has handled that tap.
    if (taps)
        for (const Engine::UI::Button* button :
             popup->gameObject().template GetComponentsInChildren<Engine::UI::Button>())
            if (taps->Awaits(button->gameObject().name())) return nullptr;
    return popup;
}

// The day's chest is tapped, and the popups that only tell something are closed with their buttons.
bool AnswerStoryPopup(const ScriptedTaps* taps) {
    // Each branch returns, so one call answers one popup at most. A chest whose sequence already
    // runs is passed over, which keeps Apply from being called twice, and the popups below still
    // get their turn.
    if (auto* chest = OpenPopup<UIChapterCompletedRewardPopup>(taps); chest && !chest->IsSequenceRunning()) {
        Engine::Debug::Log("[x] norvanes >> tapping the day's chest");
        chest->Apply();
        return true;
    }
    if (auto* pig = OpenPopup<UIFindThePigPopup>(taps)) {
        Engine::Debug::Log("[x] norvanes >> closing the find-the-pig popup");
        pig->CloseWindow();
        return true;
    }
    if (auto* unlocked = OpenPopup<UIObjectUnlockedPopup>(taps)) {
        Engine::Debug::Log("[x] norvanes >> closing the unlocked shop items");
        unlocked->CloseWindow();
        return true;
    }
    if (auto* speedUp = OpenPopup<UISpeedUpPopup>(taps)) {
        Engine::Debug::Log("[x] norvanes >> closing the speed-up popup");
        // The qualified name runs UIPopupWindow's own CloseWindow without virtual dispatch and
        // passes Denied, so the popup's opener is not told that the speed-up was accepted.
        speedUp->UIPopupWindow::CloseWindow(PopupCallbackParameters{PopupCallbackType::Denied, {}});
        return true;
    }
    if (auto* bonus = OpenPopup<UIDailyBonusNewPopup>(taps); bonus && !bonus->IsRewardOpening()) {
        Engine::Debug::Log("[x] norvanes >> closing the daily bonus");
        bonus->OnButtonClick_Close();
        return true;
    }
    return false;
}

}  // namespace

// Things are tried in a fixed order and the first one answered ends the call; the next frame's
// call takes the next. Dialogue comes last, so a line is not accepted in the same call that closes
// a popup.
void AnswerCutScene(const ScriptedTaps* taps) {
    if (auto* prompt = Engine::FindObjectOfType<UIUserInputWindow>();
        prompt && prompt->IsWindowCompletelyOpen()) {
        Engine::Debug::Log("[x] norvanes >> closing the text prompt");
        prompt->ClickOnCloseButton();
        return;
    }
    if (auto* reward = Engine::FindObjectOfType<UIAreaRewardPopup>();
        reward && reward->IsWindowCompletelyOpen()) {
        Engine::Debug::Log("[x] norvanes >> continuing from the area reward of " + reward->locName);
        reward->CloseWindow();
        return;
    }
    if (AnswerStoryPopup(taps)) return;
    auto* dialogue = Engine::FindObjectOfType<UICharacterDialogueWindow>();
    if (dialogue && dialogue->IsWindowCompletelyOpen() && dialogue->goAcceptButton &&
        dialogue->goAcceptButton->activeInHierarchy() && dialogue->IsLineRevealed())
        dialogue->OnAcceptedButtonClick();
}

// Any missing link, such as an island that is not loaded yet, counts as no cut-scene running.
bool CutSceneRuns() {
    const Locations* island = Locations::Instance();
    return island && island->LC && island->LC->ActionManager() && island->LC->ActionManager()->IsRunning;
}

bool CutSceneJournal::Step() {
    const bool runs = CutSceneRuns();
    // The window is looked up by name and cast without a check, so kWindowName must stay the name
    // of a UIQuestJournalWindow.
    auto* journal = UIGameController::HasInstance()
                        ? static_cast<UIQuestJournalWindow*>(
                              UIGameController::Instance()->FindWindow(UIQuestJournalWindow::kWindowName))
                        : nullptr;
    // cutScene_ still holds the previous frame's answer here, so this is true only on the frame
    // the cut-scene ends. A journal that becomes visible later is taken as the player's own and
    // left open.
    if (cutScene_ && !runs && journal && journal->IsWindowVisible()) closing_ = true;
    cutScene_ = runs;
    if (!closing_) return false;
    // If the journal has gone or was closed by other means, there is nothing left to do. While it
    // is still animating neither branch applies, and the next frame looks again.
    if (!journal || journal->IsWindowCompletelyClosed()) {
        closing_ = false;
    } else if (journal->IsWindowCompletelyOpen()) {
        Engine::Debug::Log("[x] norvanes >> closing the journal the cut-scene opened");
        journal->CloseWindow();
        // Cleared as soon as the close is asked for, so Step returns false while the journal is
        // still sliding shut; WindowsSettled covers that time.
        closing_ = false;
    }
    return closing_;
}

namespace {

// The start screen still covers the island and takes its taps.
bool StartScreenUp() {
    return UIMainController::HasInstance() && UIMainController::Instance()->startLoading;
}

// A tap at the screen point reaches the object: the nearest hit there is the object or one of its children.
bool FirstHitAt(const Engine::GameObject& object, Engine::Vector2 screen) {
    Engine::PointerEventData pointer;
    pointer.position = screen;
    const std::vector<Engine::RaycastResult> hits = Engine::EventSystem::RaycastAll(pointer);
    return !hits.empty() && hits.front().gameObject &&
           hits.front().gameObject->transform().IsChildOf(object.transform());
}

// A cut-scene that waits on a window it opened (a voyage's rewards) lets that window's buttons take taps.
bool CutSceneWaitsOn(const std::string& name) {
    // Several buttons may share a name, so the search goes on past those whose window is closed or
    // hidden.
    for (Engine::UI::Button* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
        if (button->gameObject().name() != name) continue;
        const UIBaseWindow* window = button->gameObject().GetComponentInParent<UIBaseWindow>();
        if (window && window->IsWindowCompletelyOpen() && window->IsWindowVisible()) return true;
    }
    return false;
}

}  // namespace

// A window that is neither completely open nor completely closed is in motion. With no windows at
// all the answer is true.
bool WindowsSettled() {
    for (const UIBaseWindow* window : Engine::FindObjectsOfType<UIBaseWindow>())
        if (!window->IsWindowCompletelyOpen() && !window->IsWindowCompletelyClosed()) return false;
    return true;
}

// Buttons are tried first, then characters, then buildings, so a tappable button wins over a
// character of the same name. A result of false means only "not yet"; Step asks again on the next
// frame.
bool ScriptedTaps::FindTarget(const std::string& name, Engine::Vector2& screen) {
    for (Engine::UI::Button* button : Engine::FindObjectsOfType<Engine::UI::Button>()) {
        const Engine::GameObject& object = button->gameObject();
        if (object.name() != name || !object.activeInHierarchy() || !button->IsInteractable() ||
            !Engine::UI::CanvasGroup::AllowsInteraction(object) ||
            !Engine::UI::CanvasGroup::AllowsRaycasts(object))
            continue;
        // Written before the hit test, so the point has meaning only when the function returns
        // true.
        screen = Engine::UI::RectTransformUtility::ScreenRect(object.transform()).center();
        if (FirstHitAt(object, screen)) return true;
    }
    // An island character by its name, then a building.
    for (CharacterInteract* interact : Engine::FindObjectsOfType<CharacterInteract>()) {
        const MainCharacterAI* character = interact->targetCharacter
                                               ? interact->targetCharacter.Get()
                                               : interact->GetComponent<MainCharacterAI>();
        if (!character || character->characterName != name || !interact->gameObject().activeInHierarchy())
            continue;
        // The first matching character settles the search: its result is returned even while the
        // camera is still on its way, and no building is tried.
        const Engine::Vector3 at = character->transform().position();
        return AimedAt(
            interact->gameObject(), at,
            [at] {
                if (CameraController* camera = CameraController::Instance())
                    camera->MoveCameraByTargetPosition(at, camera->defaultLerpValue);
            },
            screen);
    }
    // A building is tapped where its current skin's first sprite stands; without such a sprite
    // there is no point to aim at yet.
    BuildingGameObject* building = Locations::FindBuildingByName(name);
    SkinObject* skin =
        building && building->gameObject().activeInHierarchy() ? building->GetCurrentBuildingSkin() : nullptr;
    if (!skin || skin->data.spriteRenderersList.empty() || !skin->data.spriteRenderersList.front())
        return false;
    return AimedAt(
        building->gameObject(), skin->data.spriteRenderersList.front()->transform().position(),
        [building] { building->AimCamera(); }, screen);
}

bool ScriptedTaps::AimedAt(const Engine::GameObject& target, Engine::Vector3 at,
                           const std::function<void()>& aim, Engine::Vector2& screen) {
    // Checked before aiming, so a camera that is missing for now does not use up the single aim.
    const CameraController* cameras = CameraController::Instance();
    const Engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) return false;
    // The camera goes to the target first, as a player would scroll to it.
    if (aimed_ < 0) {
        aim();
        aimed_ = 0;
    }
    // The call that aims also counts: with kAimFrames at 40, calls 1 to 39 return false and the
    // 40th is the first to test the hit. Later calls test again, each projecting the target anew,
    // until Step taps or gives up. Frames on which Step is held back do not count.
    if (++aimed_ < kAimFrames) return false;
    const Engine::Vector3 point = camera->WorldToScreenPoint(at);
    screen = {point.x, point.y};
    return FirstHitAt(target, screen);
}

// A tap takes two calls, the press in one and the release in the next, so the game sees a frame
// with the pointer down. An empty list is finished at once.
bool ScriptedTaps::Step(bool waiting) {
    if (next_ >= names_.size()) return true;
    const std::string& name = names_[next_];
    if (down_) {
        // The release goes to the point stored at the press, without looking for the target again,
        // and is sent even if something now blocks new taps.
        Engine::Input::InjectPointerUp(at_);
        Engine::Debug::Log("[x] norvanes >> tap " + name);
    } else if (waiting || (CutSceneRuns() && !CutSceneWaitsOn(name)) || StartScreenUp() ||
               !WindowsSettled() || !FindTarget(name, at_)) {
        // FindTarget stands last in the condition, so it runs only when nothing else holds the tap
        // back. Blocked time counts whatever its cause: at a dt of 0.1 a name is given up after
        // about 200 such frames.
        waited_ += dt_;
        if (waited_ < kTapWait) return false;
        Engine::Debug::LogWarning("[x] norvanes >> no " + name + " to tap");
    } else {
        Engine::Input::InjectPointerDown(at_);
        down_ = true;
        return false;
    }
    // Reached after a tap and after giving up alike. Setting aimed_ back to -1 makes the next
    // character or building aim the camera afresh.
    down_ = false;
    waited_ = 0;
    aimed_ = -1;
    return ++next_ >= names_.size();
}

// The change is made in a JSON copy of the whole progress and read back, so progress itself is
// untouched until every check has passed.
bool SetProgressField(ProgressData& progress, std::string_view assignment) {
    const auto fail = [&](const std::string& why) {
        Engine::Debug::LogError("[x] norvanes >> --set " + std::string(assignment) + ": " + why);
        return false;
    };
    const std::size_t equals = assignment.find('=');
    // The first "=" splits the text: "A=b=c" sets A to "b=c", while "=5" is refused for having no
    // field name.
    if (equals == std::string_view::npos || equals == 0) return fail("give FIELD=VALUE");
    const std::string field(assignment.substr(0, equals));
    const std::string text(assignment.substr(equals + 1));
    Engine::Json json = Engine::ToJson(progress);
    const auto member = json.find(field);
    if (member == json.end()) return fail("no progress field is saved as " + field);
    std::optional<Engine::Json> value;
    if (member->is_string()) {
        // Text is taken as typed, so quotation marks around it would become part of the value.
        value = Engine::Json(text);
    } else {
        std::string ignored;
        value = Engine::ParseJson(text, &ignored);
        // Types are not simply compared, because JSON tells signed from unsigned integers: a typed
        // 3 is unsigned while a field saved from an int is signed. A whole number also fits a
        // fractional field, but 2.5 does not fit an integer one.
        const bool sameKind = value && (value->type() == member->type() ||
                                        (value->is_number_integer() && member->is_number_integer()) ||
                                        (value->is_number() && member->is_number_float()));
        if (!sameKind) return fail("the value is no " + std::string(member->type_name()));
    }
    *member = *value;
    std::string error;
    // Reading the whole object back lets the progress type itself refuse a value that passed the
    // check of its kind.
    std::optional<ProgressData> changed = Engine::FromJson<ProgressData>(json, &error);
    if (!changed) return fail(error);
    progress = std::move(*changed);
    Engine::Debug::Log("[x] norvanes >> set " + field + " = " + Engine::DumpJson(*value));
    return true;
}

// Time is counted in rounds of dt rather than by the clock: with dt at 0.25 and a limit of 1 there
// are at most four rounds. dt must be above zero, or an unanswered upload would keep the loop
// going.
void FinishUploads(float dt) {
    for (double waited = 0; waited < kQuitUploadWait && Uploading(); waited += dt) {
        // Sleeps until a transfer has activity or dt has passed, which keeps the loop from
        // spinning; the frame that follows lets the game handle what arrived.
        curl_multi_poll(Engine::WebRequest::MultiHandle(), nullptr, 0, static_cast<int>(dt * 1000), nullptr);
        Engine::Application::Frame(dt);
    }
    if (UploadingSave()) Engine::Debug::LogWarning("[x] norvanes >> quitting with a save upload unanswered");
    if (Platform::SdkCallLog::Sending())
        Engine::Debug::LogWarning("[x] norvanes >> quitting with SDK calls the local server has not taken");
}

std::optional<std::vector<Platform::SocialPlayer>> SocialDirectory(const std::string& reply,
                                                                   const std::string& serverUrl) {
    std::string error;
    auto players = Platform::ParseSocialDirectory(reply, error);
    if (!players) {
        Engine::Debug::LogError("[x] norvanes >> the server's social directory is unreadable: " + error);
        return std::nullopt;
    }
    // The path is appended as it stands with no slash added, so "pics/1.png" needs a serverUrl
    // that ends in one. An empty picture stays empty, and a full address is kept.
    for (Platform::SocialPlayer& player : *players)
        if (!player.picture.empty() && !player.picture.starts_with("http://") &&
            !player.picture.starts_with("https://"))
            player.picture = serverUrl + player.picture;
    return players;
}

SocialRun::SocialRun(std::string id, std::string serverUrl)
    : id_(std::move(id)),
      serverUrl_(std::move(serverUrl)),
      network_(std::make_shared<Platform::DesktopSocialNetwork>()) {
    // Set before the network is installed, so whoever asks the installed network finds the player
    // ID in place.
    network_->loginUser = id_;
    Platform::SetSocialNetwork(network_);
    // Sent from the constructor and collected by Step. The path is joined directly, so serverUrl
    // has to end with a slash.
    request_ = Engine::WebRequest::Get(serverUrl_ + "v2/social");
    request_->SetTimeout(10);
    request_->Send();
}

void SocialRun::Step(bool islandUp) {
    if (request_ && request_->IsDone()) {
        if (!request_->Succeeded())
            Engine::Debug::LogError("[x] norvanes >> no social directory from the server: " +
                                    request_->Error());
        else if (auto players = SocialDirectory(request_->Text(), serverUrl_))
            network_->directory = std::move(*players);
        Engine::Debug::Log("[x] norvanes >> social directory: " + std::to_string(network_->directory.size()) +
                           " players, playing as " + id_);
        // Dropping the request marks the directory as dealt with, even after a failure; the login
        // then goes ahead with an empty directory.
        request_.reset();
    }
    // The login waits for both the directory and the island, and loginDone_ is set first so that
    // it is started only once.
    if (loginDone_ || request_ || !islandUp) return;
    loginDone_ = true;
    // A login kept from before brings no new result to wait for, so it is marked as answered here.
    if (FacebookActions::IsFacebookLoggedIn()) {
        *answered_ = true;
        return;
    }
    Engine::Debug::Log("[x] norvanes >> logging in to the social network as " + id_);
    // Subscribed before the login starts, so a result that comes at once is not missed. The
    // result's value is ignored: a refused login also ends LoginPending, and the scripted taps
    // need not wait for it any longer.
    FacebookActions::OnFbLogin().Subscribe([answered = answered_](bool) { *answered = true; });
    FacebookActions::LoginToFbWithInternetChecking(FacebookActions::FbLoginRewardedType::None);
}

}  // namespace Game
