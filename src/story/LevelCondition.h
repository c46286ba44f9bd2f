#pragma once

#include "engine/JsonRecord.h"

// A threshold on the player's bubble level.
class LevelCondition {
public:
    enum class ComparerType { Equal = 0, GreaterEqual = 1, LessEqual = 2, Greater = 3, Less = 4 };

    // Compares `level` with bubblesLevel as the comparer says; a comparer outside the five answers false.
    bool IsReady(ComparerType comparer, int level) const;
    bool IsEqual(int level) const { return level == bubblesLevel; }
    bool IsGreaterEqual(int level) const { return level >= bubblesLevel; }
    bool IsLessEqual(int level) const { return level <= bubblesLevel; }
    bool IsGreater(int level) const { return level > bubblesLevel; }
    bool IsLess(int level) const { return level < bubblesLevel; }

    int bubblesLevel = 0;

    ENGINE_JSON_FIELDS(bubblesLevel)
};
