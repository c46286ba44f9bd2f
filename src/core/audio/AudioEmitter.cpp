#include "core/audio/AudioEmitter.h"

#include <vector>

void AudioEmitter::PlayUISound() {
    if (!AudioManager::HasInstance()) return;
    if (clipType != AudioClipType::Custom)
        AudioManager::Instance()->PlayDefaultUISound(clipType);
    else
        AudioManager::Instance()->PlayUISound(customClipContainerName, customClipName);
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
