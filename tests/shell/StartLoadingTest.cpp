/*
 * Checks how the start screen turns download progress into a slider position, and how it shrinks
 * its parts on narrow screens. The parts are created and attached by hand before the screen's
 * methods are called.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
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
    // The raw progress is kept in count, while the slider shows countInt divided by 100. Half the
    // download gives 57 and so 0.57. At 0.87 the slider is already full, and at 1 it stays at 100.
    for (const Case& c : {Case{0, 0, 0}, Case{0.5f, 57, 0.57f}, Case{0.87f, 100, 1}, Case{1, 100, 1}}) {
        SCOPED_TRACE(c.progress);
        screen->SetSlider(c.progress);
        EXPECT_FLOAT_EQ(screen->count, c.progress);
        EXPECT_EQ(screen->countInt, c.countInt);
        EXPECT_FLOAT_EQ(slider->value(), c.shown);
    }
}

TEST_F(StartLoadingTest, NarrowScreensScaleTheLoadingTextsAndTheSliderDown) {
    struct Case {
        int width, height;
        float slider;
    };
    // The first two sizes are both 9:16 and keep full scale. 900 by 1800 is narrower, at 1:2, and
    // shrinks the slider to 0.7.
    for (const Case& c : {Case{900, 1600, 1}, Case{1080, 1920, 1}, Case{900, 1800, 0.7f}}) {
        SCOPED_TRACE(c.height);
        Engine::Screen::SetResolution(c.width, c.height);
        auto* screen = Engine::GameObject::Create("StartLoading")->AddComponent<StartLoading>();
        // The loop goes over the addresses of the fields, so that each can be given its own new
        // object.
        for (auto* part :
             {&screen->_loadingTextTransform, &screen->_sliderTransform, &screen->_hintTextTransform})
            *part = Engine::GameObject::Create("Part", &screen->transform());
        screen->ChangeElementsScale();
        EXPECT_FLOAT_EQ(screen->_sliderTransform->transform().localScale().x, c.slider);
        const float text = c.slider == 1 ? 1 : 0.85f;
        EXPECT_FLOAT_EQ(screen->_loadingTextTransform->transform().localScale().y, text);
        EXPECT_FLOAT_EQ(screen->_hintTextTransform->transform().localScale().y, c.slider == 1 ? 1 : 0.825f);
    }
}

}  // namespace
