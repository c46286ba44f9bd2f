#include "app/RunnerSteps.h"

#include <curl/curl.h>

#include <string>

#include "core/Core.h"
#include "core/interfaces/IOnlineServices.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/WebRequest.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "platform/SdkCallLog.h"
#include "story/ActionManager.h"
#include "story/UICharacterDialogueWindow.h"
#include "ui/UISavesResolver.h"
#include "ui/UIUserInputWindow.h"

namespace Game {

namespace {

std::string Describe(const char* which, const SavesContainer& saves) {
    return std::string(which) + " (level " + std::to_string(saves.Level) + ", " +
           std::to_string(saves.Coins) + " coins)";
}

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
    const bool serverNewer =
        server.Level > local.Level || (server.Level == local.Level && server.Coins > local.Coins);
    Engine::Debug::Log("[x] norvanes >> answering the saves conflict: keeping the newer progress, " +
                       (serverNewer ? Describe("the server's", server) : Describe("the local", local)));
    Engine::UI::Button* button = serverNewer ? popup->_buttonServer.Get() : popup->_buttonLocal.Get();
    if (button) button->onClick().Raise();
}

void AnswerCutScene() {
    if (auto* prompt = Engine::FindObjectOfType<UIUserInputWindow>();
        prompt && prompt->IsWindowCompletelyOpen()) {
        Engine::Debug::Log("[x] norvanes >> closing the text prompt");
        prompt->ClickOnCloseButton();
        return;
    }
    auto* dialogue = Engine::FindObjectOfType<UICharacterDialogueWindow>();
    if (dialogue && dialogue->IsWindowCompletelyOpen() && dialogue->goAcceptButton &&
        dialogue->goAcceptButton->activeInHierarchy() && dialogue->IsLineRevealed())
        dialogue->OnAcceptedButtonClick();
}

bool CutSceneRuns() {
    const Locations* island = Locations::Instance();
    return island && island->LC && island->LC->ActionManager() && island->LC->ActionManager()->IsRunning;
}

void FinishUploads(float dt) {
    for (double waited = 0; waited < kQuitUploadWait && Uploading(); waited += dt) {
        curl_multi_poll(Engine::WebRequest::MultiHandle(), nullptr, 0, static_cast<int>(dt * 1000), nullptr);
        Engine::Application::Frame(dt);
    }
    if (UploadingSave()) Engine::Debug::LogWarning("[x] norvanes >> quitting with a save upload unanswered");
    if (Platform::SdkCallLog::Sending())
        Engine::Debug::LogWarning("[x] norvanes >> quitting with SDK calls the local server has not taken");
}

}  // namespace Game
