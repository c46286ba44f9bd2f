#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/JsonRecord.h"

namespace Souvenirs {

// A souvenir's saved state, in the order it goes through.
enum class Status : std::int32_t { Locked = 0, Unlocked = 1, Installed = 2 };

// The island building that shows a souvenir and where the camera goes to install it.
struct InstallSouvenirContainer {
    struct Point {
        float x = 0;
        float y = 0;

        ENGINE_JSON_FIELDS(x, y)
    };

    std::string BuildingName;
    int SkinId = 0;
    // The world point (x, 0, y).
    Point CameraPosition;
    float CameraZoom = 1;

    ENGINE_JSON_FIELDS(BuildingName, SkinId, CameraPosition, CameraZoom)
};

// One souvenir; its id is also the sailing reward's name that unlocks it, and keys its saved record.
struct SouvenirItem {
    std::string _id;
    std::string _title;        // a key of sheet "UI"
    std::string _description;  // a key of sheet "UI"
    std::string _iconName;     // a sprite of "UI/SouvenirsIcons" in bundle "commonresources"
    Souvenirs::InstallSouvenirContainer _installSouvenirContainer;

    const std::string& Id() const { return _id; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    const std::string& Icon() const { return _iconName; }
    const Souvenirs::InstallSouvenirContainer& InstallSouvenirContainer() const {
        return _installSouvenirContainer;
    }
    // The saved record's status, Locked without one; never makes a record.
    Status Get_Status() const;
    // The saved record's new flag, false without one.
    bool Get_IsAvailable() const;

    ENGINE_JSON_FIELDS(_id, _title, _description, _iconName, _installSouvenirContainer)
};

// "SouvenirsSettings" of bundle "settings", the souvenirs in display order, read whole or refused: every item
// with a distinct id, a title, a description, an icon, a building, a skin from 0 and a positive zoom.
struct SouvenirsSettings : Engine::SettingsAsset {
    static constexpr std::string_view TypeName = "SouvenirsSettings";

    std::vector<SouvenirItem> _items;

    const std::vector<SouvenirItem>& Items() const { return _items; }
    // The first unsound member's name; empty when sound.
    std::string Check() const;

    ENGINE_JSON_FIELDS(_items)
};

}  // namespace Souvenirs
