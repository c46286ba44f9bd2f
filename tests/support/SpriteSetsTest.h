/*
 * Swaps the source of LocationSpriteSets for a lambda over this fixture's own map while a test
 * runs, and puts the changed setting back afterwards.
 */
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/BuiltInSettings.h"
#include "core/settings/GeneralSettings.h"
#include "island/LocationSpriteMapper.h"
#include "support/EngineTest.h"

// Island sprite sets taken from `sets` by bundle name, with the bundles switched on; `asked` lists every
// bundle asked for, in order.
class SpriteSetsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // exchange hands back the old flag as it writes false, so TearDown restores whatever value
        // the settings held before.
        bundlesOff =
            std::exchange(BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode, false);
        LocationSpriteSets::SetSource(
            [this](const std::string& bundle) -> std::shared_ptr<LocationSpriteMapper> {
                // Recorded before the lookup, so a bundle missing from the map, which yields null,
                // still counts in AskedFor.
                asked.push_back(bundle);
                const auto found = sets.find(bundle);
                return found == sets.end() ? nullptr : found->second;
            });
    }
    void TearDown() override {
        // The lambda captures this, so it must be replaced before the fixture is destroyed.
        LocationSpriteSets::SetSource({});
        BuiltInSettings::GetGeneralSettings().disableAssetBundlesInEditMode = bundlesOff;
        EngineTest::TearDown();
    }
    int AskedFor(const std::string& bundle) const {
        return static_cast<int>(std::count(asked.begin(), asked.end(), bundle));
    }

    std::map<std::string, std::shared_ptr<LocationSpriteMapper>> sets;
    std::vector<std::string> asked;
    bool bundlesOff = false;
};
