/*
 * Maps a comparer to one of the threshold tests: with bubblesLevel at 10, level 10 passes
 * GreaterEqual and LessEqual but neither Greater nor Less.
 */
#include "story/LevelCondition.h"

bool LevelCondition::IsReady(ComparerType comparer, int level) const {
    switch (comparer) {
        case ComparerType::Equal:
            return IsEqual(level);
        case ComparerType::GreaterEqual:
            return IsGreaterEqual(level);
        case ComparerType::LessEqual:
            return IsLessEqual(level);
        case ComparerType::Greater:
            return IsGreater(level);
        case ComparerType::Less:
            return IsLess(level);
    }
    return false;
}
