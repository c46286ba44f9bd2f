/*
 * Reaches the island and its characters through the live Locations root, which is read anew on
 * each call, so callers must expect null. Delayed removal runs as a routine on that root.
 */
#include "story/IslandLookup.h"

#include "engine/Routine.h"
#include "island/LocationController.h"
#include "island/Locations.h"

namespace Assets::Scripts::Cutscene {

namespace {

// Takes the name by value, since the caller's string may be gone after the wait; the island is
// looked up again for the same reason.
Engine::Routine RemoveAtEndOfFrame(std::string characterName) {
    co_await Engine::EndOfFrame();
    if (LocationController* island = Island()) island->RemoveCharacterFromScene(characterName);
}

}  // namespace

LocationController* Island() {
    Locations* root = Locations::Instance();
    return root ? root->LC.get() : nullptr;
}

BaseCharacter* FindCharacter(const std::string& name) {
    LocationController* island = Island();
    return island ? island->GetCharacterByName(name) : nullptr;
}

void RemoveCharacterAtEndOfFrame(const std::string& name) {
    if (Locations* root = Locations::Instance()) root->StartRoutine(RemoveAtEndOfFrame(name));
}

}  // namespace Assets::Scripts::Cutscene
