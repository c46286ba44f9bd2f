#pragma once

// The island's follow-up of a won level of a special kind (drakkar pack, siege, tower, market); the special
// kinds are still to come, so there is nothing to follow up.
class SpecialLevelCompleteController {
public:
    void Init() {}
    void CheckCompleteLevels() {}
};
