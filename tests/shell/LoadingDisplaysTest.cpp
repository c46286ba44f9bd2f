/*
 * Checks two displays seen during loading, a colour fade and the bundles screen's label, on bare
 * objects without the island. Each test connects the component's fields by hand and then steps
 * time to points where the result can be worked out.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "island/Locations.h"
#include "shell/FadeManager.h"
#include "shell/UIBundlesLoadingScreen.h"
#include "support/EngineTest.h"
#include "support/Windows.h"

namespace {

class LoadingDisplaysTest : public TestSupport::EngineTest {};

TEST_F(LoadingDisplaysTest, TheFadeBlendsFromTransparentWhiteToItsColourAndBack) {
    auto* fade = Engine::GameObject::Create("Fade")->AddComponent<FadeManager>();
    fade->FadeImage = fade->gameObject().AddComponent<Engine::UI::Image>();
    EXPECT_EQ(FadeManager::Instance(), fade);

    // The start is white with zero alpha, so halfway to opaque red both green (1 to 0) and alpha
    // (0 to 1) are 0.5.
    fade->Fade(true, 1.0f, Engine::Color{1, 0, 0, 1});
    TestSupport::Step(0.5f);
    const Engine::Color half = fade->FadeImage->color();
    EXPECT_FLOAT_EQ(half.g, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    TestSupport::Step(0.6f);
    EXPECT_EQ(fade->FadeImage->color(), (Engine::Color{1, 0, 0, 1}));
    // The transition is over: the colour stays.
    fade->FadeImage->SetColor(Engine::Color::black());
    TestSupport::Step(0.5f);
    EXPECT_EQ(fade->FadeImage->color(), Engine::Color::black());

    fade->Fade(false, 2.0f);
    TestSupport::Step(1.0f);
    EXPECT_FLOAT_EQ(fade->FadeImage->color().a, 0.5f);
    TestSupport::Step(1.1f);
    EXPECT_FLOAT_EQ(fade->FadeImage->color().a, 0);
}

TEST_F(LoadingDisplaysTest, TheBundlesScreenSaysLoadingWhileTheIslandModelExists) {
    auto* screen = TestSupport::MakeWindow<UIBundlesLoadingScreen>("Bundles", false);
    screen->progressTextElement = screen->gameObject().AddComponent<Engine::UI::Text>();
    screen->progressTextUpdater = screen->gameObject().AddComponent<UIUpdater>();
    screen->OpenWindow();
    TestSupport::Step();
    EXPECT_EQ(screen->progressTextElement->text(), "");

    // The label is refreshed on a frame, so a step must follow once the model exists.
    Engine::GameObject::Create("Locations")->AddComponent<Locations>()->Init();
    TestSupport::Step();
    EXPECT_EQ(screen->progressTextElement->text(), "LOADING");
    screen->CloseWindow();
    // Closing also stops the updater, so a hidden screen does no work per frame.
    EXPECT_FALSE(screen->progressTextUpdater->enabled());
}

}  // namespace
