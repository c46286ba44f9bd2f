#include "core/audio/AudioEmitter.h"

#include <vector>

void AudioEmitter::PlayUISound() {
    AudioManager::PlayUISoundOf(clipType, customClipContainerName, customClipName);
}

void AudioTrigger::OnPointerClick(Engine::PointerEventData&) {
    PlayUISound();
}

void AnimationAudioEmitter::AnimationSound(std::string_view containerAndClip) {
    if (!AudioManager::HasInstance()) return;
    std::vector<std::string> pieces(1);
    for (const char c : containerAndClip) {
        if (c == ' ' || c == ',' || c == '\\' || c == '/')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    if (pieces.size() < 2) return;
    AudioManager::Instance()->PlayUISound(pieces[0], pieces[1]);
}
