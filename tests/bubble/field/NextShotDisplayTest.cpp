/*
 * Checks how DragAndDropTest draws the gun's hand on three images: which are shown, with which
 * sprite, decorations and animation, and what happens to the idle loop sound and the aim line's
 * colour. The first tests run on a bare field scene and call the display directly or change the
 * hand through the gun, whose OnShootableSpritesChange event carries each change to the display.
 * The last one starts a level through the session and retries it, to see that both bind the
 * display to the gun. The gun has to be initialised before the display, which draws the hand it
 * finds at once.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/DragAndDropTest.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/level/HUDController.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "core/audio/AudioManager.h"
#include "core/model/BoosterType.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Renderer.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "support/FieldTest.h"
#include "support/StartedCoreFixture.h"

namespace {

using Engine::GameObject;
using TestSupport::Step;
using Shootable = GunController::Shootable;

// A plain bubble outside any group. Its colour ends up in the sprite name: colour 2 is expected to
// show as "RegularBubbles_2".
Shootable Regular(int color) {
    return std::make_shared<Bubble::Mechanics::Logic::RegularBubbles>(color, -1);
}
// What the hand holds of a booster: its kind and sprite.
class HandBooster : public IShootable {
public:
    // The type's text doubles as the sprite name, which is why the expected views name boosters as
    // ToString spells them. The colour of -1 makes a booster in front use entry 0 of the aim
    // colours.
    explicit HandBooster(BoosterType type) : type_(type) {}
    bool isBooster() const override { return true; }
    std::string UISpriteName() const override { return ToString(type_); }
    int CurrentColor() const override { return -1; }

private:
    BoosterType type_;
};

Shootable Booster(BoosterType type) {
    return std::make_shared<HandBooster>(type);
}

// What one hand image shows: hidden, or a sprite with the decorations shown and whether its animation plays.
struct ImageView {
    bool shown = false;
    std::string sprite;
    std::vector<int> decorations;
    bool animating = false;
    bool operator==(const ImageView&) const = default;
};
// Found by GoogleTest when a comparison fails, so the message shows readable views instead of raw
// bytes.
void PrintTo(const ImageView& v, std::ostream* os) {
    *os << (v.shown ? v.sprite : "hidden") << " decorations {";
    for (int d : v.decorations) *os << " " << d;
    *os << " }" << (v.animating ? " animating" : "");
}

ImageView Hidden() {
    return {};
}
ImageView Shows(std::string sprite, std::vector<int> decorations = {}, bool animating = false) {
    return {true, std::move(sprite), std::move(decorations), animating};
}

// The display on the level scene's gun, the gun started on a field of one bubble of each of three colours.
class NextShotDisplay : public TestSupport::FieldTest {
protected:
    // The colours and the step count are set before gun->Init so that the gun starts with them,
    // and the display comes last because its Init draws the gun's hand.
    void SetUp() override {
        FieldTest::SetUp();
        display = gun->dragAndDrop.Get();
        ASSERT_NE(display, nullptr);
        for (int color = 1; color <= 3; ++color) AddBubble(0, color - 1, color);
        field->LevelSettings.allowedColors = {1, 2, 3};
        field->LevelSettings.stepsCount = 10;
        gun->Init(*field);
        display->Init(*gun);
    }

    ImageView View(int index) const {
        const GameObject& image = *display->shootableBubbleImages[static_cast<std::size_t>(index)];
        // A hidden image is reported without its sprite and decorations, since what it still
        // carries cannot be seen and would make it differ from Hidden().
        if (!image.activeSelf()) return Hidden();
        ImageView view{true, image.GetComponent<Engine::SpriteRenderer>()->sprite(), {}, false};
        // Decorations are child objects known by index, gathered in ascending order, so expected
        // lists must be sorted as well.
        for (int i = 0; i < image.transform().childCount(); ++i)
            if (image.transform().GetChild(i)->gameObject().activeSelf()) view.decorations.push_back(i);
        view.animating = image.GetComponent<Engine::Animation>()->isPlaying();
        return view;
    }
    std::vector<ImageView> Views() const { return {View(0), View(1), View(2)}; }
    // True only for the totem's own loop: another clip playing on the same source counts as
    // silence here.
    bool Looping() const {
        const Engine::AudioSource& loop = *session->loopSource;
        return loop.isPlaying() && loop.clip() && loop.clip()->name() == DragAndDropTest::kTotemIdleLoop;
    }

    DragAndDropTest* display = nullptr;
};

// A hand, the situation it is drawn in and the result expected. aimColor is an index into the
// gun's aimColors, not a colour value.
struct HandCase {
    const char* what;
    std::vector<Shootable> hand;
    bool won;
    std::vector<ImageView> images;
    // The totem's idle loop before and after the redraw.
    bool loopBefore, loopAfter;
    int aimColor;
};

TEST_F(NextShotDisplay, DrawsEachHandWithItsDecorationsLoopAndAimColour) {
    // Two kinds of booster behave differently. DragonsBreath, NorvanesBolt and WindFlow are aimed:
    // wherever they stand, only the front image stays and the loop is left alone. NorvanesPower
    // keeps its neighbours visible, and the loop runs only while it is in front and the level is
    // not won. With {Regular(2), WindFlow} image 0 shows "RegularBubbles_2", images 1 and 2 are
    // hidden and the aim colour is entry 2, taken from the front shot.
    const HandCase cases[] = {
        {"an aimed booster shows alone, decorated; the loop is left as it was",
         {Booster(BoosterType::DragonsBreath), Regular(1)},
         false,
         {Shows("DragonsBreath", {3}), Hidden(), Hidden()},
         true,
         true,
         0},
        {"each aimed booster has its decoration",
         {Booster(BoosterType::NorvanesBolt), Regular(2), Regular(3)},
         false,
         {Shows("NorvanesBolt", {1}), Hidden(), Hidden()},
         false,
         false,
         0},
        {"an aimed booster behind the front still hides the rest",
         {Regular(2), Booster(BoosterType::WindFlow)},
         false,
         {Shows("RegularBubbles_2"), Hidden(), Hidden()},
         true,
         true,
         2},
        {"two bubbles on three images stop the loop",
         {Regular(1), Regular(3)},
         false,
         {Shows("RegularBubbles_1"), Shows("RegularBubbles_3"), Hidden()},
         true,
         false,
         1},
        {"the totem's booster in front plays its animation and the idle loop",
         {Booster(BoosterType::NorvanesPower), Regular(2), Regular(3)},
         false,
         {Shows("NorvanesPower", {0}, true), Shows("RegularBubbles_2"), Shows("RegularBubbles_3")},
         false,
         true,
         0},
        {"once the level is won the totem's booster starts no loop",
         {Booster(BoosterType::NorvanesPower), Regular(2)},
         true,
         {Shows("NorvanesPower", {0}, true), Shows("RegularBubbles_2"), Hidden()},
         false,
         false,
         0},
        {"the totem's booster behind the front animates there; the loop stops",
         {Regular(3), Booster(BoosterType::NorvanesPower)},
         false,
         {Shows("RegularBubbles_3"), Shows("NorvanesPower", {0}, true), Hidden()},
         true,
         false,
         3},
        {"an uncoloured bubble takes the boosters' aim colour; a sprite the scene lacks shows none",
         {Regular(0), Regular(1)},
         false,
         {Shows(""), Shows("RegularBubbles_1"), Hidden()},
         true,
         false,
         0},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Whatever the last picture was: every decoration shown, the aim line and the front image unset.
        for (const auto& image : display->shootableBubbleImages)
            for (int i = 0; i < image->transform().childCount(); ++i)
                image->transform().GetChild(i)->gameObject().SetActive(true);
        // The loop is put into a known state for each case because some hands must leave it
        // untouched, and the state left by the previous case would decide the result otherwise.
        if (c.loopBefore)
            session->PlayLoopSound(DragAndDropTest::kTotemIdleLoop);
        else
            session->StopLoopSound();
        // Black and hidden are starting values that the redraw has to replace, so the last two
        // checks cannot pass on leftovers from the case before.
        gun->LR->SetColor(Engine::Color::black());
        gun->shotBubble->SetActive(false);
        gun->isCompleteTarget = c.won;

        display->OnUpdateShootableSprites(c.hand);
        EXPECT_EQ(Views(), c.images);
        EXPECT_EQ(Looping(), c.loopAfter);
        EXPECT_EQ(gun->LR->color(), gun->aimColors[static_cast<std::size_t>(c.aimColor)]);
        EXPECT_TRUE(gun->shotBubble->activeSelf());
    }
}

TEST_F(NextShotDisplay, InitTakesOverTheGunsHandAndFollowsItsChanges) {
    int strayCalls = 0;
    // Subscribed before the display binds again, so any call counted here means that Init added
    // its handler beside this one instead of replacing it.
    gun->OnShootableSpritesChange.Subscribe([&](const GunController::Hand&) { ++strayCalls; });
    gun->VisibleElements = {Regular(2), Regular(1)};
    display->Init(*gun);
    EXPECT_EQ(display->gun(), gun);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(Views(), (std::vector{Shows("RegularBubbles_2"), Shows("RegularBubbles_1"), Hidden()}))
        << "drawn at once";

    // A booster from the HUD enters the hand in front.
    gun->AddBoosterToVisible(Booster(BoosterType::WindFlow), false, true);
    EXPECT_EQ(Views(), (std::vector{Shows("WindFlow", {2}), Hidden(), Hidden()}));
    // Cancelled, it leaves the hand as it was, and the HUD learns that its booster is done.
    HUDController* hud = HUDController::Instance();
    // The button and the flag imitate a HUD in the middle of using a booster, so that their reset
    // by NextBubble can be seen.
    hud->cancelButton = GameObject::Create("CancelBooster");
    hud->isBusterInUse = true;
    // Drops the booster from the front. The two bubbles were only hidden behind it, so they come
    // back in their old order.
    gun->NextBubble();
    EXPECT_EQ(Views(), (std::vector{Shows("RegularBubbles_2"), Shows("RegularBubbles_1"), Hidden()}));
    EXPECT_FALSE(hud->isBusterInUse);
    EXPECT_FALSE(hud->cancelButton->activeSelf());
    EXPECT_EQ(strayCalls, 0) << "the display replaced the gun's other handler";
}

TEST_F(NextShotDisplay, ATapOnTheHandSwapsTheShotAndTheDisplayFollows) {
    // Kept in variables because the hand is compared by pointer later: the swap must move these
    // very shots, not build equal ones.
    const Shootable red = Regular(1), blue = Regular(3);
    gun->VisibleElements = {red, blue};
    display->Init(*gun);
    field->OpenPlay();
    Step();
    // Pointer input is given in screen coordinates, so the gun's place in the world goes through
    // its camera first.
    const Engine::Vector3 at = gun->cam->WorldToScreenPoint(gun->transform().position());
    Engine::Input::InjectPointerDown({at.x, at.y});
    // Press and release are put in separate frames so that the gun sees the one before the other.
    Step();
    Engine::Input::InjectPointerUp({at.x, at.y});
    Step();
    EXPECT_FALSE(gun->isAIMing) << "a tap at the gun aims nothing";
    // The hand is already swapped on release, while the images still need the following steps to
    // finish moving.
    EXPECT_EQ(gun->VisibleElements, (GunController::Hand{blue, red}));
    Step(0.1f, 4);
    EXPECT_TRUE(field->isFieldReady()) << "the swap is over";
    EXPECT_EQ(Views(), (std::vector{Shows("RegularBubbles_3"), Shows("RegularBubbles_1"), Hidden()}));
    // The images changed places with the shots: the front image is at the front of the hand.
    EXPECT_EQ(gun->shotBubble.Get(), display->shootableBubbleImages[0].Get());
    EXPECT_NEAR(display->shootableBubbleImages[0]->transform().position().x, gun->AnchorPosition("Pos1").x,
                1e-4f);
    // The blue shot of colour 3 is now in front, so the aim line takes entry 3.
    EXPECT_EQ(gun->LR->color(), gun->aimColors[3]);
}

// A level run through Core: main level 1, two lines of three colours.
class NextShotDisplayRun : public StartedCoreFixture {
protected:
    // levelData is a string that itself holds JSON, so the text is built first and DumpJson
    // escapes its quotes. The line break inside the first raw literal falls between two tokens,
    // where JSON allows it.
    std::map<std::string, std::string> MoreSettingsAssets() const override {
        const std::string level =
            R"({"levelSettings": {"allowedColors": [1, 2, 3], "stepsCount": 10}, "target": {"id":
            "DestroyAllBubbles"}, "mechanicsSettings": [], "field": [)"
            R"({"line": 0, "items": [{"row": 0, "mechanics": [{"id": "RegularBubbles", "data": {"color": 1, "group": -1}}]},)"
            R"({"row": 1, "mechanics": [{"id": "RegularBubbles", "data": {"color": 2, "group": -1}}]}]},)"
            R"({"line": 1, "items": [{"row": 0, "mechanics": [{"id": "RegularBubbles", "data": {"color": 3, "group": -1}}]}]}]})";
        return {{"Assets/SettingsBundles/MainLevelTasks/1.asset",
                 Engine::DumpJson(Engine::Json{{"$type", "LevelTaskObject"}, {"levelData", level}})}};
    }
    // The scene is built after the base class has started Core, and the session is given the field
    // before a test starts a level through it.
    void SetUp() override {
        StartedCoreFixture::SetUp();
        scene = TestSupport::BuildFieldScene();
        scene.session->FC = scene.field;
        display = scene.gun->dragAndDrop.Get();
    }
    // The front image shows the gun's front shot.
    void ExpectTheFrontShown() const {
        // Guards the index below. A fatal assertion leaves only this helper, and the calling test
        // goes on.
        ASSERT_FALSE(scene.gun->VisibleElements.empty());
        EXPECT_EQ(display->shootableBubbleImages[0]->GetComponent<Engine::SpriteRenderer>()->sprite(),
                  scene.gun->VisibleElements[0]->UISpriteName());
    }

    TestSupport::FieldScene scene;
    DragAndDropTest* display = nullptr;
};

TEST_F(NextShotDisplayRun, TheLevelsStartAndEachRetryBindTheDisplayToTheGun) {
    // No Init is called by hand here, so the binding checked next can only come from starting the
    // session.
    scene.session->StartSession();
    ASSERT_EQ(scene.field->loadResult, LevelLoadResult::Loaded);
    EXPECT_EQ(display->gun(), scene.gun);
    ExpectTheFrontShown();

    // Whatever took the gun's event meanwhile, the retry binds the display again to the new hand.
    scene.gun->OnShootableSpritesChange.Clear();
    // Hidden by hand so that finding it shown after the retry proves a new drawing.
    scene.gun->shotBubble->SetActive(false);
    scene.session->RetrySession();
    ASSERT_EQ(scene.field->loadResult, LevelLoadResult::Loaded);
    EXPECT_TRUE(scene.gun->shotBubble->activeSelf());
    EXPECT_FALSE(scene.gun->OnShootableSpritesChange.Empty());
    ExpectTheFrontShown();
    // A hand chosen by the test, passed on through the gun's event: the second image can show
    // colour 2 only if the display is listening again.
    scene.gun->VisibleElements = {Regular(3), Regular(2)};
    scene.gun->UpdateCurrentUISprite(false);
    EXPECT_EQ(display->shootableBubbleImages[1]->GetComponent<Engine::SpriteRenderer>()->sprite(),
              "RegularBubbles_2");

    // With sounds switched off the totem's booster in front plays no idle loop.
    AudioManager::Instance()->SwitchSound(false, true);
    // Put in front of the bubbles, where this booster would start the loop if sounds were on. The
    // sprite check shows that the hand was drawn, so the silence is not due to a missed update.
    scene.gun->VisibleElements.insert(scene.gun->VisibleElements.begin(),
                                      Booster(BoosterType::NorvanesPower));
    scene.gun->UpdateCurrentUISprite(false);
    EXPECT_EQ(display->shootableBubbleImages[0]->GetComponent<Engine::SpriteRenderer>()->sprite(),
              DragAndDropTest::kTotemBooster);
    EXPECT_FALSE(scene.session->loopSource->isPlaying());
}

}  // namespace
