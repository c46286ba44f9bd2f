#pragma once

#include <memory>
#include <string>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/content/ResourceManager.h"

// A reference to one asset of type T, embedded in settings assets: the asset at full path `bundlePath` of
// bundle `bundleName`, or, when `bundleName` is empty, the built-in asset that the reference name
// `bundlePath` stands for. Resolved on first use and kept; a null result is looked up again next time. A
// named bundle must be loaded (the loader's getters throw otherwise).
template <class T>
struct AssetBundleObject {
    std::string name;  // the entry's name inside a database
    std::string bundleName;
    std::string bundlePath;
    std::string m_Source;  // editor bookkeeping
    std::shared_ptr<T> m_object;

    std::shared_ptr<T> GetSource() {
        if (m_object) return m_object;
        if (bundleName.empty())
            m_object = ResourceManager::GetAssetByReference<T>(bundlePath);
        else
            m_object = Core::Instance()->AssetBundlesLoader()->template GetBundleAsset<T>(bundleName,
                                                                                          bundlePath, true);
        return m_object;
    }

    template <class Self, class Visit>
    static void JsonVisit(Self& self, Visit&& visit) {
        visit("name", self.name);
        visit("bundleName", self.bundleName);
        visit("bundlePath", self.bundlePath);
        visit("m_Source", self.m_Source);
    }
};
