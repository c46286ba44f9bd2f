/*
 * Checks the journal's record of an animal area: the picture chosen by its lock flag, the texts
 * looked up by its id in the current language, and its reading from JSON as part of the island's
 * area record.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localization/Language.h"
#include "engine/Json.h"
#include "island/AnimalArea.h"
#include "journal/JournalAnimalArea.h"
#include "support/ShippedResources.h"

namespace {

// The shipped built-in languages.
class JournalAnimalAreaTest : public TestSupport::ShippedResourcesTest {};

TEST_F(JournalAnimalAreaTest, ThePictureFollowsTheLockAndTheTextsComeFromTheJournalSheet) {
    // `Unlocked` is left at its default, which has to be false for the first picture to be the
    // locked one.
    JournalAnimalArea area{.Id = "farm", .UnlockedSprite = "farm_open", .LockedSprite = "farm_shut"};
    EXPECT_EQ(area.CurrentSpriteName(), "farm_shut");
    area.Unlocked = true;
    EXPECT_EQ(area.CurrentSpriteName(), "farm_open");

    ASSERT_TRUE(Language::SwitchLanguage("EN"));
    EXPECT_EQ(area.UnavailableName(), "Not discovered yet");
    // Keys by the area's id in the journal's sheet, which ships no text for an area yet.
    EXPECT_EQ(area.LocalizedName(), "#!#AnimalArea.farm.Name#!#");
    EXPECT_EQ(area.LocalizedDescription(), "#!#AnimalArea.farm.Desc#!#");
    // The same object is asked again after the switch, so the text must follow the current
    // language and not be kept from the first call.
    ASSERT_TRUE(Language::SwitchLanguage("DE"));
    EXPECT_EQ(area.UnavailableName(), "Noch nicht entdeckt");
}

TEST_F(JournalAnimalAreaTest, TheIslandAreaRecordReadsItsJournalRecord) {
    const auto json = Engine::ParseJson(R"({"key": "farm", "currentLevel": 2, "maxLevel": 5,
        "journalAnimalArea": {"Id": "farm", "Unlocked": true, "UnlockedSprite": "farm_open",
                              "LockedSprite": "farm_shut", "MaxLevels": 5, "CurrentLevel": 2}})");
    ASSERT_TRUE(json);
    AnimalAreaData data;
    ASSERT_TRUE(Engine::ReadJson(*json, data));
    // The outer record has a key and levels of its own, so these checks go through the nested
    // record to prove that it was filled.
    EXPECT_EQ(data.journalAnimalArea.Id, "farm");
    EXPECT_TRUE(data.journalAnimalArea.Unlocked);
    EXPECT_EQ(data.journalAnimalArea.CurrentSpriteName(), "farm_open");
    EXPECT_EQ(data.journalAnimalArea.MaxLevels, 5);
    EXPECT_EQ(data.journalAnimalArea.CurrentLevel, 2);
}

}  // namespace
