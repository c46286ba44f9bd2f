/*
 * Drives a TimeScaleController through a slider and reads the engine-wide time scale after each
 * change. The scale stays between 1 and 1000, a reset returns both scale and slider to 1, and an
 * inactive panel no longer follows the slider.
 */
#include "core/utils/TimeScaleController.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

class TimeScaleControllerTest : public TestSupport::EngineTest {};

TEST_F(TimeScaleControllerTest, SliderDrivesTheClampedTimeScaleWhileEnabled) {
    Engine::SceneManager::Register("Debug", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Debug");
    auto* slider = Engine::GameObject::Create("Slider")->AddComponent<Engine::UI::Slider>();
    // The slider's own maximum lies above 1000, so the cut from 4000 to 1000 is the controller's
    // work.
    slider->SetMaxValue(5000);
    Engine::GameObject* panel = Engine::GameObject::Create("TimeScale");
    // The panel is inactive while the controller is added, so the slider field is set before
    // activation.
    panel->SetActive(false);
    auto* controller = panel->AddComponent<TimeScaleController>();
    controller->timeScaleSlider = slider;
    panel->SetActive(true);

    slider->SetValue(4000);
    EXPECT_EQ(Engine::Time::timeScale(), 1000.0f);
    slider->SetValue(0.5f);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    slider->SetValue(20);
    EXPECT_EQ(Engine::Time::timeScale(), 20.0f);

    controller->SetDefaultTimeScale();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(slider->value(), 1.0f);

    // With the listener gone, 50 leaves the scale at the 1 set by the reset.
    panel->SetActive(false);
    EXPECT_TRUE(slider->onValueChanged().Empty());
    slider->SetValue(50);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}
