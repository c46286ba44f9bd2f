#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/StandIns.h"
#include "bubble/field/DragAndDropTest.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/AutoPlayer.h"
#include "bubble/level/HUDController.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/level/UIBubbleTaskWindow.h"
#include "bubble/level/UILevelCompleteWindow.h"
#include "bubble/level/UIPauseWindow.h"
#include "bubble/level/UIQuitLevelWindow.h"
#include "bubble/level/UITaskPanelWindow.h"
#include "bubble/mechanics/IMechanic.h"
#include "core/GameController.h"
#include "core/localization/Language.h"
#include "economy/UIRunesPopup.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/render/View.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "island/BaseCharacter.h"
#include "island/BuildingGameObject.h"
#include "island/CameraController.h"
#include "island/DayNight.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/PassersController.h"
#include "shell/EntryScene.h"
#include "shell/UISceneLoadingScreen.h"
#include "support/IslandFixture.h"
#include "support/SdlEvents.h"
#include "support/Xvfb.h"
#include "tutorial/TutorialCanvas.h"
#include "ui/HudParts.h"
#include "ui/UIChangeLevelMenu.h"
#include "ui/UIQuitGamePopup.h"
#include "ui/UISettingsWindow.h"

using namespace Engine;

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 480;

// The game in a real window on a virtual display of the suite's own, stepped frame by frame as the window
// runs it: the window's events, one engine step, the drawing.
class WindowTest : public IslandFixture {
protected:
    static void SetUpTestSuite() { display = new TestSupport::Xvfb(); }
    static void TearDownTestSuite() {
        delete display;
        display = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(display->Started()) << display->Error();
        IslandFixture::SetUp();
        Game::RegisterStandIns();
        view = Render::View::OpenWindow("Norvanes", kWidth, kHeight);
        ASSERT_NE(view, nullptr);
        view->scene().SetSpriteShapes(Game::StandInShape);
    }
    void TearDown() override {
        view.reset();
        IslandFixture::TearDown();
    }

    // One frame as the window runs it; with networkWaitMs it first waits that long at most for the loopback
    // server's answers, as the runner does.
    void Frame(int networkWaitMs = 0) {
        view->PumpEvents();
        if (networkWaitMs > 0) curl_multi_poll(WebRequest::MultiHandle(), nullptr, 0, networkWaitMs, nullptr);
        TestSupport::Step();
        view->Draw();
        view->Present();
    }
    bool FramesUntil(const std::function<bool()>& condition, int frames = 300, int networkWaitMs = 0) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Frame(networkWaitMs);
        }
        return condition();
    }

    // Puts events on SDL's queue as the desktop would.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void PressKey(SDL_Keycode key) {
        Push(TestSupport::KeyEvent(SDL_KEYDOWN, key));
        Push(TestSupport::KeyEvent(SDL_KEYUP, key));
    }
    static void Mouse(Uint32 type, int x, int y) { Push(TestSupport::MouseEvent(type, x, y)); }
    // Presses and releases the mouse at the centre of the object's rect, a frame each.
    void Tap(const GameObject& object) {
        const Vector2 centre = UI::RectTransformUtility::ScreenRect(object.transform()).center();
        const int x = static_cast<int>(std::lround(centre.x)),
                  y = view->pixelHeight() - static_cast<int>(std::lround(centre.y));
        Mouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, x, y);
        Frame();
    }

    static bool Near(Color a, Color b) {
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    }
    // The share of a 9 x 9 grid of points over the object's rect that the drawn frame shows in the colour of
    // the panel its image stands in for (labels and outlines take the rest).
    float PanelShare(const GameObject& object) const {
        const auto* image = object.GetComponent<UI::Image>();
        if (!image) return 0;
        const Color fill = view->scene().ShapeOf(image->sprite()).fill;
        const UI::Rect r = UI::RectTransformUtility::ScreenRect(object.transform());
        int matching = 0;
        for (int i = 1; i <= 9; ++i)
            for (int j = 1; j <= 9; ++j) {
                const Color drawn =
                    view->PixelAt(static_cast<int>(r.x + r.width * static_cast<float>(i) / 10),
                                  static_cast<int>(r.y + r.height * static_cast<float>(j) / 10));
                if (Near(drawn, fill)) ++matching;
            }
        return static_cast<float>(matching) / 81;
    }
    const GameObject& HudPart(const char* path) const {
        const Transform* part = hud->transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part ? part->gameObject() : hud->gameObject();
    }

    // Starts the player's level 1 by taps on the island's play button and the task window's play button (and
    // steps until its field is ready).
    void TapPlay() {
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        ASSERT_EQ(core->StorageController()->Progress()->BubblesLevel, 1);
        // The start screen fades out over the HUD first.
        ASSERT_TRUE(FramesUntil([] { return !UIMainController::Instance()->startLoading; }));
        Frame();
        Tap(HudPart("Bottom/PlayButton"));
        Ref<UIBubbleTaskWindow> task(hud->GetWindow<UIBubbleTaskWindow>());
        ASSERT_TRUE(FramesUntil([&] { return task && task->IsWindowCompletelyOpen(); }));
        Frame();
        Tap(task->transform().Find("Play")->gameObject());
    }
    void StartLevel() {
        ASSERT_NO_FATAL_FAILURE(TapPlay());
        ASSERT_TRUE(FramesUntil(
            [&] {
                field = FieldController::Instance();
                gun = field ? field->gun.Get() : nullptr;
                return gun && field->isFieldReady() && !gun->VisibleElements.empty() &&
                       !FUE::TutorialCanvas::Shown();
            },
            1200));
    }

    // The window point of a world point on the level's camera.
    SDL_Point WindowPoint(Vector2 world) const {
        const Vector3 p = gun->cam->WorldToScreenPoint(Vector3(world));
        return {static_cast<int>(std::lround(p.x)), kHeight - static_cast<int>(std::lround(p.y))};
    }
    Color AtWorld(Vector2 world) const {
        const Vector3 p = gun->cam->WorldToScreenPoint(Vector3(world));
        return view->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Whether a pixel within 3 pixels of a world point is drawn in the colour: thin slanted lines land within
    // a pixel or two.
    bool DrawnNear(Vector2 world, Color color) const {
        const Vector3 p = gun->cam->WorldToScreenPoint(Vector3(world));
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const Color drawn = view->PixelAt(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                if (std::fabs(drawn.r - color.r) < 0.05f && std::fabs(drawn.g - color.g) < 0.05f &&
                    std::fabs(drawn.b - color.b) < 0.05f)
                    return true;
            }
        return false;
    }
    // Every cell of the field shows its top layer's colour at its centre in the drawn frame.
    void ExpectTheFieldInItsColours() {
        view->Draw();
        for (const FieldItem* cell : field->GetAllItems()) {
            const auto* colour = cell->CurrentMech()->LogicAs<Bubble::Mechanics::Base::IColorizable>();
            ASSERT_NE(colour, nullptr) << cell->ToString();
            const Color expected = Game::BubbleColor(colour->Color());
            const Color drawn = AtWorld(cell->Position());
            EXPECT_NEAR(drawn.r, expected.r, 0.02f) << cell->ToString();
            EXPECT_NEAR(drawn.g, expected.g, 0.02f) << cell->ToString();
            EXPECT_NEAR(drawn.b, expected.b, 0.02f) << cell->ToString();
        }
    }

    static TestSupport::Xvfb* display;
    FieldController* field = nullptr;
    GunController* gun = nullptr;
    std::unique_ptr<Render::View> view;
};

TestSupport::Xvfb* WindowTest::display = nullptr;

TEST_F(WindowTest, TheWindowIsTheScreenAndTheMouseOnItIsThePointer) {
    EXPECT_EQ(Screen::width(), kWidth);
    EXPECT_EQ(Screen::height(), kHeight);
    Mouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{30, kHeight - 40}));
    Mouse(SDL_MOUSEMOTION, 100, 200);
    Mouse(SDL_MOUSEBUTTONUP, 100, 200);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100, kHeight - 200}));
}

TEST_F(WindowTest, APlayerTapsTheConsentAndSeesTheStartScreenTheIslandHudAndTheCurtain) {
    const TestSupport::HandOverCounter handOver;
    SceneManager::LoadScene(SceneNames::kEntry);
    // While the logo plays, its stand-in panel covers the screen; it goes with the logo's end.
    Ref<GameObject> logo;
    ASSERT_TRUE(FramesUntil([&] {
        const auto* animation = FindObjectOfType<Pellomar::Loader::UIAnimationLogo>();
        const Transform* panel = animation ? animation->transform().Find("LogoCanvas/LogoPanel") : nullptr;
        logo = panel ? &panel->gameObject() : nullptr;
        return logo && logo->activeInHierarchy();
    }));
    Frame();
    EXPECT_GT(PanelShare(*logo), 0.9f);
    Ref<UIPrivacyPolicyWindow> consent;
    ASSERT_TRUE(FramesUntil([&] {
        consent = FindObjectOfType<UIPrivacyPolicyWindow>();
        return consent && consent->IsWindowCompletelyOpen();
    }));
    Frame();
    EXPECT_FALSE(logo && logo->activeInHierarchy());
    // The consent window over the start screen, its accept button a panel of its own.
    const GameObject& startScreen = UIMainController::Instance()->startLoading->gameObject();
    const Color screenFill = view->scene().ShapeOf("StartLoading").fill;
    EXPECT_TRUE(Near(view->PixelAt(kWidth / 2, kHeight - 20), screenFill));
    EXPECT_TRUE(Near(view->PixelAt(kWidth / 2, kHeight * 3 / 4), screenFill));
    EXPECT_GT(PanelShare(consent->gameObject()), 0.3f);
    const auto* accept = consent->gameObject().GetComponentInChildren<UI::Button>();
    ASSERT_NE(accept, nullptr);
    EXPECT_GT(PanelShare(accept->gameObject()), 0.5f);
    EXPECT_FALSE(Core::HasInstance());

    Tap(consent->gameObject());  // the window's middle is its text: nothing happens
    EXPECT_FALSE(Core::HasInstance());
    Tap(accept->gameObject());
    EXPECT_TRUE(Core::HasInstance());
    EXPECT_EQ(PlayerPrefs::GetInt(LogoAnimObserver::IS_PRIVACY_POLICY), 1);
    EXPECT_FALSE(consent && consent->IsWindowVisible());
    ASSERT_TRUE(FramesUntil([&] { return handOver.HandedOver(); }, 2000, 20));
    EXPECT_GT(PanelShare(startScreen), 0.5f);  // the reset offer's panel is over its middle

    // The reset offer is declined as the runner does; the start screen fades out over the island's HUD.
    UIMainController::Instance()->startLoading->Deceline();
    ASSERT_TRUE(FramesUntil(
        [] {
            return IsActive(SceneNames::kIsland) && UIGameController::HasInstance() &&
                   !UIMainController::Instance()->startLoading;
        },
        1000, 5));
    // The new player's opening plays over the island; pressed through, it gives the HUD back.
    ASSERT_TRUE(PlayThroughOpening());
    hud = UIGameController::Instance();
    Frame();
    for (const char* part : {"Top/Hearts", "Top/Currencies/Coins", "Top/Currencies/Runes", "Top/Settings",
                             "Bottom/Journal", "Bottom/PlayButton"})
        EXPECT_GT(PanelShare(HudPart(part)), 0.5f) << part;
    EXPECT_EQ(hud->heartsCountTextElement->text(), "5");
    EXPECT_EQ(hud->bubblesLevelTextElement->text(), "1");

    // The play button opens the level's task window over the HUD; Escape walks back from it.
    Tap(HudPart("Bottom/PlayButton"));
    Ref<UIBubbleTaskWindow> task(hud->GetWindow<UIBubbleTaskWindow>());
    ASSERT_TRUE(FramesUntil([&] { return task && task->IsWindowCompletelyOpen(); }));
    Frame();
    EXPECT_GT(PanelShare(task->gameObject()), 0.3f);
    PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(FramesUntil([&] { return !task || !task->IsWindowVisible(); }));
    EXPECT_FALSE(hud->IsOpeningByButton);

    // Opened again, its play button starts the level behind the curtain.
    Tap(HudPart("Bottom/PlayButton"));
    task = hud->GetWindow<UIBubbleTaskWindow>();
    ASSERT_TRUE(FramesUntil([&] { return task && task->IsWindowCompletelyOpen(); }));
    Frame();
    Tap(task->transform().Find("Play")->gameObject());
    Ref<UISceneLoadingScreen> curtain;
    ASSERT_TRUE(FramesUntil([&] {
        curtain = FindObjectOfType<UISceneLoadingScreen>();
        return curtain && curtain->IsWindowCompletelyOpen();
    }));
    Frame();
    EXPECT_GT(PanelShare(curtain->gameObject()), 0.95f);
}

// Each HUD counter carries its stand-in icon at its left and its label over its count, in the player's
// language, and a language switch changes the labels.
TEST_F(WindowTest, TheHudCountersCarryTheirIconAndTheirLabel) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    ASSERT_TRUE(FramesUntil([] { return !UIMainController::Instance()->startLoading; }));
    struct Counter {
        const char* part;
        const char* icon;
        const char* english;
        const char* german;
    };
    const Counter counters[] = {{"Top/Hearts", HudParts::kHeartsIcon, "Lives", "Leben"},
                                {"Top/Currencies/Runes", HudParts::kRunesIcon, "Runes", "Runen"},
                                {"Top/Currencies/Coins", HudParts::kCoinsIcon, "Coins", "Münzen"},
                                {"Bottom/PlayButton", HudParts::kLevelIcon, "Level", "Level"}};
    Frame();
    for (const Counter& counter : counters) {
        const Transform& part = HudPart(counter.part).transform();
        const Transform* icon = part.Find("Icon");
        const Transform* label = part.Find("Label");
        ASSERT_TRUE(icon && label) << counter.part;
        ASSERT_EQ(icon->gameObject().GetComponent<UI::Image>()->sprite(), counter.icon);
        // The icon at the left, the label right of it above the counter's middle.
        const UI::Rect counterRect = UI::RectTransformUtility::ScreenRect(part);
        const UI::Rect iconRect = UI::RectTransformUtility::ScreenRect(*icon);
        const UI::Rect labelRect = UI::RectTransformUtility::ScreenRect(*label);
        EXPECT_LT(iconRect.xMax(), labelRect.x) << counter.part;
        EXPECT_GT(labelRect.y, counterRect.center().y) << counter.part;
        // Beside its mark, the icon shows its own colour.
        EXPECT_TRUE(Near(view->PixelAt(static_cast<int>(iconRect.center().x - iconRect.width * 0.3f),
                                       static_cast<int>(iconRect.center().y)),
                         view->scene().ShapeOf(counter.icon).fill))
            << counter.part;
        EXPECT_EQ(label->gameObject().GetComponent<UI::Text>()->text(), counter.english);
    }
    ASSERT_TRUE(Language::SwitchLanguage(LanguageCode::DE));
    for (const Counter& counter : counters)
        EXPECT_EQ(
            HudPart(counter.part).transform().Find("Label")->gameObject().GetComponent<UI::Text>()->text(),
            counter.german);
}

TEST_F(WindowTest, OnTheIslandTheMouseDragsTheCameraAndTheWheelZoomsIt) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    // The hero could walk over the tent.
    Engine::Destroy(Locations::Instance()->LC->GetCharacterByName("Zodev")->gameObject());
    FramesUntil([] { return false; }, 60);  // the start screen fades out
    CameraController* camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    BuildingGameObject* tent = Locations::FindBuildingByName("L1_Tent");
    ASSERT_NE(tent, nullptr);
    const Engine::SpriteRenderer& sprite = *tent->GetCurrentBuildingSkin()->data.spriteRenderersList.at(0);
    const Color fill = view->scene().ShapeOf(sprite.sprite()).fill;
    // Where the tent is drawn, and how tall.
    const auto drawn = [&] {
        return camera->MainCamera()->WorldToScreenPoint(sprite.transform().position());
    };
    const auto height = [&] {
        return sprite.transform().lossyScale().y * static_cast<float>(kHeight) /
               (2 * camera->MainCamera()->orthographicSize());
    };
    const auto shown = [&] {
        view->Draw();
        const Vector3 p = drawn();
        return Near(view->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), fill);
    };
    ASSERT_TRUE(shown());
    const Vector3 before = drawn();

    // A drag to the left moves the island with the mouse.
    Mouse(SDL_MOUSEMOTION, 200, 240);
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 240);
    Frame();
    for (int x = 190; x >= 140; x -= 10) {
        Mouse(SDL_MOUSEMOTION, x, 240);
        Frame();
    }
    Mouse(SDL_MOUSEBUTTONUP, 140, 240);
    FramesUntil([] { return false; }, 60);
    EXPECT_NEAR(drawn().x, before.x - 60, 6);
    EXPECT_NEAR(drawn().y, before.y, 2);
    EXPECT_TRUE(shown());

    // Turning the wheel towards the player zooms in: the tent grows.
    const float tall = height();
    for (int turn = 0; turn < 3; ++turn) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = -1;
        Push(wheel);
        Frame();
    }
    FramesUntil([] { return false; }, 120);
    EXPECT_GT(height(), tall * 1.1f);
    EXPECT_TRUE(shown());
}

// The exterior is dressed from the renovated set, and N and D tint the open location towards the evening and
// back; the locked one keeps its colours.
TEST_F(WindowTest, TheExteriorIsDressedAndNAndDTintTheOpenLocation) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    // Passers, birds and the hero could pass over the probed points.
    Engine::Destroy(Engine::FindObjectOfType<PassersController>()->gameObject());
    for (const auto& [name, character] : Locations::Instance()->LC->GetAllCharacters())
        if (name.rfind("Gull", 0) == 0 || name == "Zodev") Engine::Destroy(character->gameObject());
    FramesUntil([] { return false; }, 60);  // the start screen fades out
    const Camera* camera = CameraController::Instance()->MainCamera();
    const auto pixelAt = [&](const Engine::SpriteRenderer& sprite) {
        view->Draw();
        const Vector3 p = camera->WorldToScreenPoint(sprite.transform().position());
        return view->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const auto tinted = [&](const Engine::SpriteRenderer& sprite) {
        const Color fill = view->scene().ShapeOf(sprite.sprite()).fill;
        const Color tint = sprite.color();
        return Color{fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, 1};
    };
    const Engine::SpriteRenderer& sea = *Locations::Instance()->exterior->_spriteRenderers.at(0);
    EXPECT_EQ(sea.sprite(), "Ext_Sea_1");
    EXPECT_TRUE(Near(pixelAt(sea), tinted(sea)));
    const Engine::SpriteRenderer& tent =
        *Locations::FindBuildingByName("L1_Tent")->GetCurrentBuildingSkin()->data.spriteRenderersList.at(0);
    const Engine::SpriteRenderer& hall = *Locations::FindBuildingByName("L2_TownHall")
                                              ->GetCurrentBuildingSkin()
                                              ->data.spriteRenderersList.at(0);
    const Color day = pixelAt(tent);

    PressKey(SDLK_n);
    FramesUntil([] { return false; }, 150);  // 60 steps 0.02 s apart
    EXPECT_LT(tent.color().r, 0.35f);
    EXPECT_NEAR(tent.color().b, 1, 0.01f);
    EXPECT_TRUE(Near(pixelAt(tent), tinted(tent)));
    EXPECT_FALSE(Near(pixelAt(tent), day));
    EXPECT_EQ(hall.color().r, 1);
    EXPECT_EQ(hall.color().g, 1);

    PressKey(SDLK_d);
    FramesUntil([] { return false; }, 150);  // 60 steps 0.02 s apart
    EXPECT_GT(tent.color().r, 0.75f);
    EXPECT_TRUE(Near(pixelAt(tent), tinted(tent)));
}

TEST_F(WindowTest, AnIslandCharacterIsDrawnAtItsPlaceAsACircleOfItsColour) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    FramesUntil([] { return false; }, 60);  // the start screen fades out
    Locations::Instance()->LC->CreateCharacterInScene("Granddad", {3, 0, 2}, {}, true, "idle");
    const BaseCharacter* granddad = Locations::Instance()->LC->GetCharacterByName("Granddad");
    ASSERT_NE(granddad, nullptr);
    const auto& skin = *granddad->skinManager.skins.front().skin;
    const auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(&skin);
    ASSERT_NE(sprite, nullptr);
    const Engine::Render::SpriteShape shape = view->scene().ShapeOf(sprite->sprite());
    EXPECT_EQ(shape.kind, Engine::Render::SpriteShape::Kind::Circle);
    EXPECT_EQ(shape.mark, "GD") << "its initials";
    Frame();
    view->Draw();
    const Camera* camera = CameraController::Instance()->MainCamera();
    const Vector3 centre = camera->WorldToScreenPoint(skin.transform().position());
    const float radius =
        skin.transform().lossyScale().y * static_cast<float>(kHeight) / (4 * camera->orthographicSize());
    // Between the initials and the rim, above and below the centre.
    for (const float side : {-0.6f, 0.6f})
        EXPECT_TRUE(
            Near(view->PixelAt(static_cast<int>(centre.x), static_cast<int>(centre.y + side * radius)),
                 sprite->color()))
            << side;
    EXPECT_FALSE(Near(view->PixelAt(static_cast<int>(centre.x + 2.5f * radius), static_cast<int>(centre.y)),
                      sprite->color()))
        << "nothing of its colour beside it";
}

TEST_F(WindowTest, OnTheIslandEscapeWalksBackAsTheBackKeyDoes) {
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    const Ref<UIRunesPopup> runes(hud->GetWindow<UIRunesPopup>());
    runes->OpenWindow();
    ASSERT_TRUE(FramesUntil([&] { return runes->IsWindowCompletelyOpen(); }));

    // An open window closes first; with none left the quit popup opens.
    PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(FramesUntil([&] { return !runes || !runes->IsWindowVisible(); }));
    auto* quit = hud->GetWindow<UIQuitGamePopup>();
    ASSERT_NE(quit, nullptr);
    EXPECT_FALSE(quit->IsWindowVisible());
    FramesUntil([] { return false; }, 60);
    PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(FramesUntil([&] { return quit->IsWindowVisible(); }));
}

// In a development build with all its testing controls, on a phone-shaped window, the settings window shows
// its title, its tab bar and one tab under it, every row of the common tab at a legible height with its label
// drawn: the tab scrolls by drags, also between rows, to its last testing control, which takes a tap.
TEST_F(WindowTest, TheSettingsWindowKeepsEveryRowLegibleAndScrollsItsTestingControls) {
    constexpr int kPhoneWidth = 450, kPhoneHeight = 800;
    constexpr float kLegible = 40;
    view.reset();
    view = Render::View::OpenWindow("Norvanes", kPhoneWidth, kPhoneHeight);
    ASSERT_NE(view, nullptr);
    view->scene().SetSpriteShapes(Game::StandInShape);
    ASSERT_NO_FATAL_FAILURE(ReachIsland());
    ASSERT_TRUE(FramesUntil([] { return !UIMainController::Instance()->startLoading; }));
    core->isShowReset = true;
    Frame();
    Tap(HudPart("Top/Settings"));
    const Ref<UISettingsWindow> settings(hud->GetWindow<UISettingsWindow>());
    ASSERT_TRUE(FramesUntil([&] { return settings && settings->IsWindowCompletelyOpen(); }));
    ASSERT_NE(settings->gameObject().GetComponentInChildren<UIChangeLevelMenu>(), nullptr);
    const auto rect = [](const Transform& t) { return UI::RectTransformUtility::ScreenRect(t); };
    // Pixels of the rect, 3 in from its edges, that stand out from its commonest colour, as a label's
    // strokes.
    const auto ink = [&](const UI::Rect& r) {
        std::map<std::array<int, 3>, int> counts;
        for (int y = static_cast<int>(r.y) + 3; y < static_cast<int>(r.yMax()) - 3; ++y)
            for (int x = static_cast<int>(r.x) + 3; x < static_cast<int>(r.xMax()) - 3; ++x) {
                const Color c = view->PixelAt(x, y);
                ++counts[{static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                          static_cast<int>(c.b * 255)}];
            }
        if (counts.empty()) return 0;
        const auto common = std::max_element(
            counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        int stand = 0;
        for (const auto& [colour, count] : counts)
            if (std::max({std::abs(colour[0] - common->first[0]), std::abs(colour[1] - common->first[1]),
                          std::abs(colour[2] - common->first[2])}) > 64)
                stand += count;
        return stand;
    };

    const Transform& root = settings->transform();
    view->Draw();
    for (const char* part : {"Title", "MoreGamesButton", "CommunityButton", "Close"}) {
        SCOPED_TRACE(part);
        const UI::Rect r = rect(*root.Find(part));
        EXPECT_GE(r.height, kLegible);
        EXPECT_GE(ink(r), 10);
    }
    EXPECT_FALSE(root.Find("CommonButton")->gameObject().activeSelf()) << "the shown tab's button is hidden";
    EXPECT_FALSE(root.Find("CommunityTab")->gameObject().activeSelf());

    // The rows: the controls and labels under the common tab, groups left out.
    const Transform& tab = *root.Find("CommonTab");
    const UI::Rect viewport = rect(tab);
    std::vector<const Transform*> rows;
    for (const UI::Selectable* control : tab.gameObject().GetComponentsInChildren<UI::Selectable>())
        rows.push_back(&control->transform());
    rows.push_back(root.Find("CommonTab/Rows/LanguageCode"));
    ASSERT_GT(rows.size(), 30u);
    std::set<const Transform*> seen;
    const auto* scroll = tab.gameObject().GetComponent<UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f) << "at its top";
    for (int page = 0; page < 20; ++page) {
        view->Draw();
        for (const Transform* row : rows) {
            const UI::Rect r = rect(*row);
            EXPECT_GE(r.height, kLegible) << row->gameObject().name();
            if (r.y >= viewport.y - 0.5f && r.yMax() <= viewport.yMax() + 0.5f && seen.insert(row).second) {
                EXPECT_GE(ink(r), 10) << row->gameObject().name() << " shows its label";
            }
        }
        if (scroll->verticalNormalizedPosition() < 0.001f) break;
        // A drag up moves the rows up by most of the viewport.
        const int x = static_cast<int>(viewport.center().x);
        const int from = kPhoneHeight - static_cast<int>(viewport.y + viewport.height * 0.1f);
        Mouse(SDL_MOUSEMOTION, x, from);
        Mouse(SDL_MOUSEBUTTONDOWN, x, from);
        Frame();
        for (int step = 1; step <= 8; ++step) {
            Mouse(SDL_MOUSEMOTION, x,
                  from - static_cast<int>(viewport.height * 0.1f * static_cast<float>(step)));
            Frame();
        }
        Mouse(SDL_MOUSEBUTTONUP, x, from - static_cast<int>(viewport.height * 0.8f));
        Frame();
    }
    EXPECT_EQ(seen.size(), rows.size()) << "every row came into view";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 0.01f);

    // Scrolled to the bottom, a testing control there takes a tap.
    ProgressData* progress = core->StorageController()->Progress();
    progress->Hearts = 1;
    Tap(root.Find("CommonTab/Rows/TestControls/ChangeLevelMenu/RefillHearts")->gameObject());
    EXPECT_EQ(progress->Hearts, core->GameController()->GameSettings().maxHearts);
}

// The task panel shows the goal before play; the pause button opens the pause window, its Home the quit
// window, whose Play goes back to the level.
TEST_F(WindowTest, TheTaskPanelShowsTheGoalAndThePauseButtonLeadsToTheQuitWindow) {
    ASSERT_NO_FATAL_FAILURE(TapPlay());
    Ref<UITaskPanelWindow> panel;
    ASSERT_TRUE(FramesUntil(
        [&] {
            panel =
                HUDController::HasInstance()
                    ? HUDController::Instance()->gameObject().GetComponentInChildren<UITaskPanelWindow>(true)
                    : nullptr;
            return panel && panel->IsWindowCompletelyOpen();
        },
        1200));
    EXPECT_EQ(panel->taskDescription->text(), Language::Get("TargetType.DestroyAllBubbles", "UI"));
    EXPECT_GT(PanelShare(panel->gameObject()), 0.3f);
    field = FieldController::Instance();
    ASSERT_TRUE(FramesUntil([&] { return field->isFieldReady() && !FUE::TutorialCanvas::Shown(); }, 300));

    HUDController& level = *HUDController::Instance();
    Tap(level.transform().Find("HudCanvas/PauseButton")->gameObject());
    Ref<UIPauseWindow> pause(level.GetWindow<UIPauseWindow>());
    ASSERT_TRUE(FramesUntil([&] { return pause && pause->IsWindowCompletelyOpen(); }, 60));
    EXPECT_GT(PanelShare(pause->gameObject()), 0.1f) << "drawn between its rows";
    // Its switches show their labels over their left part, their state at their right end.
    for (const char* name : {"Music", "Sound"}) {
        const Transform* toggle = pause->transform().Find(name);
        ASSERT_NE(toggle, nullptr) << name;
        const UI::Rect r = UI::RectTransformUtility::ScreenRect(*toggle);
        const UI::Rect label = UI::RectTransformUtility::ScreenRect(*toggle->Find("Label"));
        EXPECT_EQ(toggle->Find("Label")->gameObject().GetComponent<UI::Text>()->text(),
                  Language::Get(std::string("PauseInBS.") + name, "UI"));
        EXPECT_GT(label.width, r.width / 2) << name;
        EXPECT_LT(label.xMax(), r.xMax() - r.width / 4) << name;
    }
    EXPECT_FALSE(field->isFieldReady());
    Tap(pause->transform().Find("Home")->gameObject());
    Ref<UIQuitLevelWindow> quit;
    ASSERT_TRUE(FramesUntil(
        [&] {
            quit = level.gameObject().GetComponentInChildren<UIQuitLevelWindow>(true);
            return quit && quit->IsWindowCompletelyOpen();
        },
        60));
    EXPECT_FALSE(pause) << "gone once closed";
    Tap(quit->transform().Find("Play")->gameObject());
    EXPECT_TRUE(FramesUntil([&] { return field->isFieldReady() && !quit; }, 60));
}

TEST_F(WindowTest, TheHandIsDrawnAtTheGunAndATapOnItSwapsTheShot) {
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    const DragAndDropTest& display = *gun->dragAndDrop;
    // Each shot of the hand in its colour on its image.
    const auto expectTheHand = [&] {
        view->Draw();
        for (std::size_t i = 0; i < gun->VisibleElements.size(); ++i) {
            const GameObject& image = *display.shootableBubbleImages[i];
            ASSERT_TRUE(image.activeInHierarchy()) << i;
            EXPECT_TRUE(Near(AtWorld(Vector2(image.transform().position())),
                             Game::BubbleColor(gun->VisibleElements[i]->CurrentColor())))
                << "shot " << i;
        }
    };
    ASSERT_EQ(gun->VisibleElements.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(expectTheHand());

    const GunController::Hand before = gun->VisibleElements;
    const SDL_Point at = WindowPoint(Vector2(gun->transform().position()));
    Mouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, at.x, at.y);
    Frame();
    EXPECT_FALSE(gun->isAIMing);
    EXPECT_EQ(gun->VisibleElements, (GunController::Hand{before[1], before[0]}));
    ASSERT_TRUE(FramesUntil([&] { return field->isFieldReady(); }, 60)) << "the swap ends";
    ASSERT_NO_FATAL_FAILURE(expectTheHand());
}

TEST_F(WindowTest, ALevelIsPlayedToItsEndWithTheMouseAndItsFieldIsDrawnInItsColours) {
    ASSERT_NO_FATAL_FAILURE(StartLevel());
    enum class End { Playing, Won, Lost } end = End::Playing;
    field->Target->targetLogic->OnTargetReached.Subscribe([&] { end = End::Won; });
    gun->OnOutOfSteps.Subscribe([&] { end = End::Lost; });
    ExpectTheFieldInItsColours();

    for (int shots = 0; end == End::Playing; ++shots) {
        ASSERT_LT(shots, 60) << "the level does not end";
        ASSERT_TRUE(FramesUntil(
            [&] {
                return end != End::Playing || (field->isFieldReady() && !gun->isAIMing &&
                                               gun->StepsCount() > 0 && !gun->VisibleElements.empty());
            },
            600));
        if (end != End::Playing) break;
        const auto shot = ScriptedAim::Choose(*field, *gun);
        ASSERT_TRUE(shot) << "nothing in reach";
        if (shot->swap) {
            gun->SwitchBubble();
            Frame();
            continue;
        }
        const int moves = gun->StepsCount();
        const std::size_t cells = field->GetAllItems().size();
        const SDL_Point target = WindowPoint(shot->aimPoint);
        const SDL_Point low = WindowPoint(Vector2(gun->transform().position()) + Vector2{0, 1.5f});
        // Pressed above the gun and dragged onto the target: the aim line follows the pointer.
        Mouse(SDL_MOUSEBUTTONDOWN, low.x, low.y);
        Frame();
        Mouse(SDL_MOUSEMOTION, target.x, target.y);
        Frame();
        Frame();
        ASSERT_TRUE(gun->isAIMing);
        ASSERT_TRUE(gun->targetItemPos);
        EXPECT_EQ(*gun->targetItemPos, shot->slot);
        ASSERT_GE(gun->LR->positionCount(), 2);
        const Vector3 from = gun->LR->positions()[0], to = gun->LR->positions()[1];
        const int color = std::max(0, gun->VisibleElements.front()->CurrentColor());
        EXPECT_TRUE(DrawnNear(Vector2(Vector3::Lerp(from, to, 0.3f)), gun->aimColors[color]))
            << "the aim line is drawn in the colour of the shot";
        // The marker's ring on the slot aimed at, over its top.
        EXPECT_TRUE(
            DrawnNear(Vector2(field->target->transform().position()) + Vector2{0, 0.42f}, Color::white()))
            << "the aim's marker is drawn";
        Mouse(SDL_MOUSEBUTTONUP, target.x, target.y);
        ASSERT_TRUE(FramesUntil(
            [&] { return end != End::Playing || (gun->StepsCount() == moves - 1 && field->isFieldReady()); },
            600))
            << "moves " << gun->StepsCount() << " of " << moves << ", ready " << field->isFieldReady();
        if (shot->outcome.popped >= 3) {
            EXPECT_LT(field->GetAllItems().size(), cells) << "the chain popped";
        }
        ASSERT_NO_FATAL_FAILURE(ExpectTheFieldInItsColours());
    }
    EXPECT_EQ(end, End::Won);
    EXPECT_TRUE(field->GetAllItems().empty());

    // The complete window's Continue flies the rewards and goes back to the island at level 2.
    Ref<UILevelCompleteWindow> complete;
    ASSERT_TRUE(FramesUntil(
        [&] {
            complete = FindObjectOfType<UILevelCompleteWindow>();
            return complete && complete->IsWindowCompletelyOpen();
        },
        600));
    Frame();
    Tap(*complete->_buttonContinue);
    EXPECT_TRUE(complete->isStartAnim);
    ASSERT_TRUE(
        FramesUntil([] { return IsActive(SceneNames::kIsland) && UIGameController::HasInstance(); }, 1200));
    Frame();
    EXPECT_EQ(UIGameController::Instance()->bubblesLevelTextElement->text(), "2");
}

}  // namespace
