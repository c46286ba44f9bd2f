#pragma once

#include <string>

// Switches between the island and a bubble level behind the loading curtain. The shell module's SceneLoader
// provides it.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    virtual void Load_Bubbles() = 0;
    virtual void Load_Locations() = 0;
    // The player has just come back from a level and no other change followed.
    virtual bool IsBackFromMatch3() const = 0;
    // Closes the curtain at the end of this frame.
    virtual void CloseLoadingWindow(bool isBubble) = 0;
    // The curtain is up or closing.
    virtual bool IsLoadingWindowShown() const = 0;
    // The scene shown or being loaded.
    virtual std::string CurrentScene() const = 0;
    // The scene shown before it.
    virtual std::string PreviousScene() const = 0;
};
