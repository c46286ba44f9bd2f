#include "island/DirectStarter.h"

#include "engine/Application.h"

bool DirectStarter::isDirectStart = false;

namespace {

// Registered when the program starts; every use of the flag links this file.
[[maybe_unused]] const bool kResetsWithTheApplication =
    (Engine::Application::AddResetHandler("DirectStarter", [] { DirectStarter::isDirectStart = false; }),
     true);

}  // namespace
