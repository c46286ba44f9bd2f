#pragma once

// Scene switching behind the loading curtain. The curtain is not built yet: the scenes switch at once.
class SceneLoader {
public:
    // Loads the level scene "VeviruvUvodeve" over the island and makes it the active scene.
    void Load_Bubbles();
    // Loads the island scene "Norvane(locastions)" as the single scene.
    void Load_Locations();
};
