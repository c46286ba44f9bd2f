#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/Json.h"

// The island's background life in the shipped content: the character templates that the passer and bird
// tables place, as opposed to the story's characters.
namespace TestSupport {

inline const std::filesystem::path kPassersTables =
    NORVANES_SOURCE_DIR "/content/bundles/settings/Assets/SettingsBundles/PassersData";

inline std::set<std::string> BackgroundKinds() {
    std::set<std::string> kinds;
    for (const auto& file : std::filesystem::directory_iterator(kPassersTables)) {
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto json = Engine::ParseJson(text);
        if (!json) continue;
        for (const auto& kind : json->at("data").at("collection"))
            kinds.insert(kind.at("characterName").get<std::string>());
    }
    return kinds;
}

}  // namespace TestSupport
