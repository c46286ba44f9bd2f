#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Log.h"
#include "engine/Text.h"

// A settings asset listing references (T2, an AssetBundleObject of T1) by entry name. A concrete database
// names its settings type and maps `assetDatas`.
template <class T1, class T2>
class AssetDataBase : public Engine::SettingsAsset {
public:
    // The file extension of the assets it lists; none in the base.
    virtual std::string Extension() const { return {}; }

    // The asset of the first entry of that name; null, logged, when no entry has it.
    std::shared_ptr<T1> GetAsset(const std::string& entryName) {
        for (T2& entry : assetDatas)
            if (entry.name == entryName) return entry.GetSource();
        Engine::Debug::LogError(Engine::Text::Format("Not found object {0}", entryName));
        return nullptr;
    }

    std::vector<T2> assetDatas;
};
