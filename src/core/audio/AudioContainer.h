#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"
#include "engine/audio/AudioClip.h"

// One named clip of a sound table. In files the clip is given as {"name": text, "length": seconds}.
struct AudioData {
    std::string name;  // compared exactly by the look-ups
    std::shared_ptr<const Engine::AudioClip> clip;
    float volumeScale = 1;  // handed to the one-shot call

    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("name", self.name);
        ClipFields clipFields;
        if (self.clip) clipFields = {self.clip->name(), self.clip->length()};
        visit("clip", clipFields);
        if constexpr (!std::is_const_v<Self>)
            self.clip = clipFields.name.empty()
                            ? nullptr
                            : std::make_shared<const Engine::AudioClip>(clipFields.name, clipFields.length);
        visit("volumeScale", self.volumeScale);
    }

private:
    struct ClipFields {
        std::string name;
        float length = 0;
        ENGINE_JSON_FIELDS(name, length)
    };
};

// A sound table of bundle "audio", read by its asset name ("UiAudioContainer", "QuestsAudioContainer",
// "LocationsAudioContainer", "AmbientAudioContainer").
struct AudioContainer : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "AudioContainer";

    std::vector<AudioData> audio;

    ENGINE_JSON_FIELDS(audio)

    // The first record of that name; the empty record (no clip, scale 0) when there is none.
    const AudioData& GetAudioData(std::string_view name) const;
    // The clip of a record drawn uniformly; null for an empty table.
    std::shared_ptr<const Engine::AudioClip> GetRandomClip() const;
};
