#pragma once

namespace Game {

// --autoplay=bank: once the island is up and no window is open, presses the coins button, buys the first card
// of page 0 once the bank shows, and closes the bank when its counter has counted up to the coins the
// purchase gave. Logs each step.
class BankAutoplay {
public:
    static constexpr double kGiveUpSeconds = 60;

    // One look after a frame of dt seconds; true when the run is over (done, or given up after
    // kGiveUpSeconds, logged as an error).
    bool Step(float dt);

private:
    enum class Stage { Press, Buy, Count };
    Stage stage_ = Stage::Press;
    double waited_ = 0;
    int coinsBefore_ = 0;
};

}  // namespace Game
