#include "island/DirectStarter.h"

#include "core/Core.h"
#include "core/interfaces/ISceneLoader.h"
#include "core/interfaces/IStartScreen.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "island/Locations.h"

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
    // The start screen on the first arrival, the curtain on later ones.
    const Core* core = Core::HasInstance() ? Core::Instance() : nullptr;
    if (!core) return;
    IStartScreen* screen = core->Service<IStartScreen>();
    if (screen && screen->Close()) return;
    if (ISceneLoader* loader = core->Service<ISceneLoader>()) loader->CloseLoadingWindow(false);
}
