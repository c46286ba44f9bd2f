#pragma once

#include "app/GameScenes.h"
#include "core/Core.h"
#include "engine/Scene.h"
#include "island/DirectStarter.h"
#include "support/ContentServer.h"
#include "support/EntryCore.h"
#include "support/HandOver.h"
#include "support/NetworkSteps.h"
#include "support/StorageFixture.h"

// The storage fixture with the packed content served on loopback and the game's scenes registered; StartEntry
// opens "Entry" and steps until Core hands over to the island (at once for a direct start, which skips the
// login and the hand-over).
class CoreFixture : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        Game::RegisterScenes();
        ASSERT_TRUE(content.Start());
    }
    void TearDown() override {
        StorageFixture::TearDown();  // resets the engine first: it closes the connections kept for reuse
        content.Stop();
    }

    Core* StartEntry() {
        TestSupport::UseServerBaseUrl(content.BaseUrl());
        const TestSupport::HandOverCounter handOver;
        TestSupport::StartEntryCore();
        if (!DirectStarter::isDirectStart) {
            EXPECT_TRUE(TestSupport::StepUntilNetwork([&] { return handOver.HandedOver(); }))
                << "start-up did not hand over to the island";
        }
        return Core::Instance();
    }

    TestSupport::ContentServer content;
};
