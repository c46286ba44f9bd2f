#include "island/DirectStarter.h"

#include "core/Core.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "island/Locations.h"
#include "shell/SceneLoader.h"
#include "shell/StartLoading.h"
#include "ui/UIMainController.h"

bool DirectStarter::isDirectStart = false;

namespace {

// Registered when the program starts; every use of the flag links this file.
[[maybe_unused]] const bool kResetsWithTheApplication =
    (Engine::Application::AddResetHandler("DirectStarter", [] { DirectStarter::isDirectStart = false; }),
     true);

}  // namespace

void DirectStarter::Start() {
    Engine::Debug::Log("[x] DirectStarter >> the island's first frame");
    if (Locations* island = Locations::Instance()) island->Init();
    if (UIMainController* ui = UIMainController::Instance(); ui && ui->startLoading)
        ui->startLoading->Close();
    else if (Core::HasInstance() && Core::Instance()->SceneLoader())
        Core::Instance()->SceneLoader()->CloseLoadingWindow(false);
}
