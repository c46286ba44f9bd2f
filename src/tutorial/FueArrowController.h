#pragma once

// The early-game arrow at the island's play and journal buttons. No arrow is shown yet.
class FueArrow_JournalAndPlay {
public:
    // A level starts: stops the arrow tutorial unless it has ended.
    void Callback_ClickStartBubbleLevel() {}
};

// The early-game arrows of the island.
class FueArrowController {
public:
    FueArrow_JournalAndPlay JournalAndPlay;
};
