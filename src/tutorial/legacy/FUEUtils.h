#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace FUE {

// The legacy tutorial engine's scene look-ups.
class FUEUtils {
public:
    // The object at a target path of the active scene ("Root/Child/[1]Btn"): the first part begins a root's
    // name (inactive roots too, letter case as written), each further part a child's in any case, skipping
    // inactive children when `searchOnlyActive` is set; "[d]" before a name takes the d-th such match from 0.
    // Objects in `excludedObjects` (may be null) are passed over at every depth. None, logged, when nothing
    // is there.
    static Engine::GameObject* FindTargetByPath(const std::string& path, bool searchOnlyActive,
                                                const std::vector<Engine::GameObject*>* excludedObjects);
    // Runs a menu command, as FUEGameMenuController::Open does.
    static void OpenGameMenu(const std::string& menuName);
};

}  // namespace FUE
