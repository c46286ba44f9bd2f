#pragma once

// Switches between the island and a bubble level. The shell module's SceneLoader provides it.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual void Load_Bubbles() = 0;
    virtual void Load_Locations() = 0;
};
