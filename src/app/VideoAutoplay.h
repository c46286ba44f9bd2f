#pragma once

namespace Game {

// --autoplay=video: once the island is up, unlocks the videos as the story's step does, presses the island's
// video button when it shows, and takes the reward window's chest with a tap; done once the window has
// closed. Logs each step.
class VideoAutoplay {
public:
    static constexpr double kGiveUpSeconds = 60;

    // One look after a frame of dt seconds; true when the run is over (done, or given up after
    // kGiveUpSeconds, logged as an error).
    bool Step(float dt);

private:
    enum class Stage { Unlock, Press, Chest, Close };
    Stage stage_ = Stage::Unlock;
    double waited_ = 0;
};

}  // namespace Game
