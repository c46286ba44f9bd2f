#include "bubble/mechanics/VortexController.h"

#include "bubble/mechanics/VortexBubble.h"

void VortexController::UpdateVortex() {
    std::erase_if(vortexes, [](const auto& vortex) { return !vortex || !vortex->IsLive(); });
    const auto registered = vortexes;  // an update does not change the list; a copy keeps that safe anyway
    for (const auto& vortex : registered) vortex->UpdateVortex();
}

void VortexController::Remove(const Bubble::Mechanics::Logic::VortexBubble& vortex) {
    std::erase_if(vortexes, [&vortex](const auto& registered) { return registered.get() == &vortex; });
}
