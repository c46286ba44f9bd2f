/*
 * Names the phases of a turn and keeps its holds as a list of distinct reasons in the order they
 * were taken.
 */
#include "bubble/field/TurnState.h"

#include <algorithm>

const char* ToString(TurnState::Phase phase) {
    switch (phase) {
        case TurnState::Phase::Starting:
            return "starting";
        case TurnState::Phase::Ready:
            return "ready";
        case TurnState::Phase::Aiming:
            return "aiming";
        case TurnState::Phase::Flying:
            return "flying";
        case TurnState::Phase::Popping:
            return "popping";
        case TurnState::Phase::Falling:
            return "falling";
        case TurnState::Phase::Scrolling:
            return "scrolling";
        case TurnState::Phase::Paused:
            return "paused";
        case TurnState::Phase::Ended:
            return "ended";
    }
    return "unknown";
}

// Writes the phase directly, since Enter would refuse to leave Ended.
void TurnState::Reset() {
    _phase = Phase::Starting;
    _holds.clear();
}

// Holds are not counted: after two calls with "pause" a single Release frees it.
bool TurnState::Hold(std::string_view reason) {
    if (HeldBy(reason)) return false;
    _holds.emplace_back(reason);
    return true;
}

bool TurnState::Release(std::string_view reason) {
    const auto held = std::find(_holds.begin(), _holds.end(), reason);
    if (held == _holds.end()) return false;
    // Erasing in place keeps the other reasons in order for Holders.
    _holds.erase(held);
    return true;
}

bool TurnState::HeldBy(std::string_view reason) const {
    return std::find(_holds.begin(), _holds.end(), reason) != _holds.end();
}

std::string TurnState::Holders() const {
    std::string text;
    // With pause and then totem held the text is "pause", "totem".
    for (const std::string& reason : _holds) text += (text.empty() ? "\"" : ", \"") + reason + "\"";
    return text;
}
