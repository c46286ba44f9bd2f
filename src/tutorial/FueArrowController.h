#pragma once

#include <cstdint>
#include <string>

// What the journal-and-play arrow points at.
enum class ArrowTarget : std::int32_t { NONE = 0, PlayButton = 1, Journal = 2, Quest = 3 };

// The early-game arrow at the island's play and journal buttons. No arrow is shown yet: the arrow tutorial
// counts as ended.
class FueArrow_JournalAndPlay {
public:
    bool IsFueEnded() const { return true; }
    void Stop_CheckShow() {}
    void CheckShow(ArrowTarget /*target*/) {}
    // A level starts: stops the arrow tutorial unless it has ended.
    void Callback_ClickStartBubbleLevel() {}
};

// The siege's early-game arrow. No arrow is shown yet: it counts as ended.
class FueArrow_Siege {
public:
    bool IsFueEnded() const { return true; }
    void Stop_CheckShow() {}
    void CheckShow() {}
};

// The early-game arrows of the island.
class FueArrowController {
public:
    // A quest is complete: the arrow moves on to what follows it. No arrow is shown yet.
    void Callback_CompletedQuest(const std::string& /*questId*/) {}
    // The journal opened or closed: the arrow at its button moves on. No arrow is shown yet.
    void Callback_JournalWindowOpened() {}
    void Callback_JournalWindowClosed() {}

    FueArrow_JournalAndPlay JournalAndPlay;
    FueArrow_Siege Siege;
};
