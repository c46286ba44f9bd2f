#pragma once

// Switches between the island and a bubble level behind the loading curtain. The shell module's SceneLoader
// provides it.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual void Load_Bubbles() = 0;
    virtual void Load_Locations() = 0;
    // Closes the curtain at the end of this frame.
    virtual void CloseLoadingWindow(bool isBubble) = 0;
};
