/*
 * Forwards the legacy tutorial's object searches and menu commands to TargetFinderByPath and
 * FUEGameMenuController. A null exclusion list is replaced by an empty one, since the finder is
 * given a vector, not a pointer.
 */
#include "tutorial/legacy/FUEUtils.h"

#include "tutorial/TargetFinderByPath.h"
#include "tutorial/legacy/FUEGameMenuController.h"

namespace FUE {

Engine::GameObject* FUEUtils::FindTargetByPath(const std::string& path, bool searchOnlyActive,
                                               const std::vector<Engine::GameObject*>* excludedObjects) {
    return TargetFinderByPath::FindTargetOnScene(
        path, searchOnlyActive, excludedObjects ? *excludedObjects : std::vector<Engine::GameObject*>{});
}

void FUEUtils::OpenGameMenu(const std::string& menuName) {
    FUEGameMenuController::Open(menuName);
}

}  // namespace FUE
