#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "shell/StartLoading.h"
#include "support/EngineTest.h"

namespace {

class StartLoadingTest : public TestSupport::EngineTest {};

TEST_F(StartLoadingTest, SliderRunsAheadOfTheDownload) {
    auto* screen = Engine::GameObject::Create("StartLoading")->AddComponent<StartLoading>();
    auto* slider =
        Engine::GameObject::Create("Slider", &screen->transform())->AddComponent<Engine::UI::Slider>();
    screen->_loadingSlider = slider;
    struct Case {
        float progress;
        int countInt;
        float shown;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0.5f, 57, 0.57f}, Case{0.87f, 100, 1}, Case{1, 100, 1}}) {
        SCOPED_TRACE(c.progress);
        screen->SetSlider(c.progress);
        EXPECT_FLOAT_EQ(screen->count, c.progress);
        EXPECT_EQ(screen->countInt, c.countInt);
        EXPECT_FLOAT_EQ(slider->value(), c.shown);
    }
}

}  // namespace
