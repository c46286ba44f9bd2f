#pragma once

#include "engine/Routine.h"

class StorageController;

// The game-state facade over the saved progress. For now it holds the heart operations that pause, resume
// and quit use; the recovery timer and the rest of the facade are still to come.
class GameController {
public:
    // Takes the storage controller from Core.
    GameController();

    int GetHearts() const;
    // Adds up to the cap of 5 hearts and saves; nothing when the cap leaves nothing to add.
    void AddHearts(int count);
    // Takes a heart for a lost or left level; false, changing nothing, without hearts or endless hearts.
    bool TrySubstractHeart();
    // One step of the heart recovery timer (not running yet).
    void UpdateHearts();
    // The hearts routine: UpdateHearts at once and then at the end of every frame.
    Engine::Routine Update();
    // Chooses the A/B group (not running yet).
    void InitABTesting();

    int LevelId = 1;

private:
    void RemoveOneHeart();

    ::StorageController* _storageController;
};
