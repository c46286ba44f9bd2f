/*
 * Drives the gift box and the advertisement chests of the HUD frame by frame and checks when their
 * parts happen. A click on the box plays its opening, then the gift's view appears at the spawn
 * point, rises to the show point, and flies to the HUD place of its kind as the listener is told.
 * The chests share one static flag, which lets one of them open at a time until its popup has
 * closed. The timed checks look just before and just after an expected moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/helpers/GameObjectExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/anim/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "online/OnlineHudElements.h"
#include "story/AllGiftsPacks.h"
#include "story/NodeRegistry.h"
#include "story/UIAdvertisementGift.h"
#include "story/UIAnimatedGift.h"
#include "support/Flights.h"
#include "support/IslandFixture.h"
#include "ui/PopupTemplates.h"
#include "ui/UICurrencyController.h"
#include "ui/UIPopupWindow.h"

namespace {

constexpr const char* kView = "TestGiftView";

// The widget of the island: a box whose "Open" and "Close" states last half a second, a spawn point and a
// show point above it.
class AnimatedGiftTest : public IslandFixture {
protected:
    void SetUp() override {
        IslandFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        // The view needs a Text of its own, since the gift's amount is written there: value 25
        // shows as "x25".
        Engine::Templates::Register(kView, [](Engine::GameObject& root) {
            auto* view = root.AddComponent<UICurrencyGift>();
            view->text =
                Engine::GameObject::Create("Text", &root.transform())->AddComponent<Engine::UI::Text>();
        });
        const auto controller = Engine::AnimatorController::FromJson(Engine::Json::parse(R"({"layers": [
            {"defaultState": "Close", "states": [{"name": "Close", "length": 0.5}, {"name": "Open", "length": 0.5}]}]})"));
        Engine::GameObject* box = Engine::GameObject::Create("Box", &hud->transform());
        widget = box->AddComponent<UIAnimatedGift>();
        widget->animController = box->AddComponent<Engine::Animator>();
        widget->animController->SetRuntimeAnimatorController(controller);
        widget->spawnPosition = Engine::GameObject::Create("Spawn", &box->transform());
        widget->showPosition = Engine::GameObject::Create("Show", &box->transform());
        widget->showPosition->transform().SetLocalPosition({0, 3, 0});
        widget->Origin =
            Gift(R"({"$type": "CurrencyGiftNode", "giftName": "coins", "value": 25, "valueType": 1,
                                  "prefab": "TestGiftView"})");
        TestSupport::Step();
    }
    void TearDown() override {
        Engine::Templates::Unregister(kView);
        IslandFixture::TearDown();
    }
    // Builds a gift node from JSON, whose "$type" picks the class. ASSERT cannot be used in a
    // function that returns a value, so a failed build is reported with its error and null goes
    // back to the caller.
    static std::shared_ptr<GiftNode> Gift(const std::string& json) {
        RegisterGiftAssets();
        std::string error;
        auto gift = Assets::Scripts::Cutscene::NodeRegistry::Make<GiftNode>(Engine::Json::parse(json), error);
        EXPECT_NE(gift, nullptr) << error;
        return gift;
    }
    // The widget laid out as the game's UI (the show point 200 above the box) with the game's coins view.
    void LayOutOnTheScreen() {
        // The box is 200 by 200 around its anchor and the spawn point fills it. The show point
        // hangs on the middle of the box's top edge with offsets 190 to 210, so its centre lies
        // 200 above that edge and 300 above the centre of the box.
        PopupTemplates::Place(widget->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -100}, {100, 100});
        PopupTemplates::Fill(widget->spawnPosition->transform());
        PopupTemplates::Place(widget->showPosition->transform(), {0.5f, 1}, {0.5f, 1}, {-10, 190}, {10, 210});
        widget->Origin =
            Gift(R"({"$type": "CurrencyGiftNode", "giftName": "coins", "value": 25, "valueType": 1,
                                  "prefab": "UICurrencyGift"})");
    }
    // Adding 0.5 rounds to the nearest frame: 0.45 s gives 45 frames even if the float product
    // comes out a little under 45, where a bare cast would give 44.
    static void Seconds(float seconds) { TestSupport::Step(0.01f, static_cast<int>(seconds * 100 + 0.5f)); }

    UIAnimatedGift* widget = nullptr;
};

TEST_F(AnimatedGiftTest, TheBoxOpensTheViewRisesThenFliesToTheCurrencyAndIsDestroyed) {
    int calls = 0;
    widget->callback = [&calls](UIAnimatedGift&) { ++calls; };
    widget->OnGiftClick();
    // The opening lasts 0.5 s: 0.45 s is still inside it, and the 0.1 s stepped further down is
    // past its end.
    Seconds(0.45f);
    EXPECT_EQ(widget->animController->GetCurrentAnimatorStateInfo(0).name, "Open");
    EXPECT_EQ(widget->spawnPosition->transform().childCount(), 0) << "no view while the box opens";

    Seconds(0.1f);
    ASSERT_EQ(widget->spawnPosition->transform().childCount(), 1);
    // A Ref turns false once its object is destroyed, so it can still be tested after the view is
    // gone, where a raw pointer could not.
    const Engine::Ref<UIBaseGift> view = widget->gift;
    ASSERT_TRUE(view);
    EXPECT_EQ(view->text->text(), "x25");
    EXPECT_EQ(view->GetOrigin(), widget->Origin);
    // At 1.45 s after the click the rise is not over; the loop below then gives it up to 30 frames
    // to end, so the listener must be told by about 1.75 s.
    Seconds(0.9f);
    EXPECT_EQ(calls, 0) << "told only once the view has risen";
    EXPECT_LT(view->transform().position().y, widget->showPosition->transform().position().y);

    int frames = 0;
    while (calls == 0 && frames++ < 30) Seconds(0.01f);
    EXPECT_EQ(calls, 1);
    // For the flight the view has left the spawn point and hangs under the main controller, so it
    // no longer moves with the box.
    EXPECT_EQ(view->transform().parent(), &UIMainController::Instance()->transform());
    // The flight starts with the listener's call: a tenth of a second of wait, then two thirds of a second.
    Seconds(0.7f);
    ASSERT_TRUE(view) << "the flight waits a tenth of a second";
    // 0.1 + 0.667 is about 0.77 s: the view must still be there at 0.7 s and gone at 0.8 s.
    Seconds(0.1f);
    EXPECT_FALSE(view);
}

// The game's views are UI objects, drawn where their anchors place them: the rise moves the view on the
// screen from the box up to the show point.
TEST_F(AnimatedGiftTest, TheGamesViewRisesOnTheScreenToTheShowPoint) {
    LayOutOnTheScreen();
    const auto centre = [](const Engine::Transform& t) {
        return Engine::UI::RectTransformUtility::ScreenRect(t).center();
    };
    widget->OnGiftClick();
    Seconds(0.55f);
    const Engine::Ref<UIBaseGift> view = widget->gift;
    ASSERT_TRUE(view);
    const Engine::Vector2 from = centre(view->transform());
    const Engine::Vector2 to = centre(widget->showPosition->transform());
    ASSERT_GT(to.y - from.y, 100);
    Seconds(0.5f);
    const Engine::Vector2 half = centre(view->transform());
    EXPECT_GT(half.y, from.y + 0.2f * (to.y - from.y));
    EXPECT_LT(half.y, to.y);
    Seconds(0.45f);
    EXPECT_NEAR(centre(view->transform()).y, to.y, 0.1f * (to.y - from.y));
    // The show point is straight above the box, so the view must not end up more than a unit to
    // the side of it.
    EXPECT_NEAR(centre(view->transform()).x, to.x, 1);
}

// After the rise the view is drawn flying from the show point to the HUD's currency icon.
TEST_F(AnimatedGiftTest, TheViewIsDrawnFlyingFromTheShowPointToTheCurrencyIcon) {
    LayOutOnTheScreen();
    bool told = false;
    widget->callback = [&told](UIAnimatedGift&) { told = true; };
    widget->OnGiftClick();
    // Stepping stops at the frame in which the listener is told, which is where the flight starts,
    // so the trace below catches it from its first point.
    ASSERT_TRUE(TestSupport::StepUntil([&] { return told; }, 300, 0.01f));
    const Engine::Ref<UIBaseGift> view = widget->gift;
    ASSERT_TRUE(view);
    Engine::GameObject* target = UIAnimatedGift::FlightTarget(*widget->Origin);
    ASSERT_NE(target, nullptr);
    TestSupport::ExpectFlight(TestSupport::TraceFlight(view->gameObject(), 0.01f),
                              GameObjectExtensions::ScreenPoint(*widget->showPosition),
                              GameObjectExtensions::ScreenPoint(*target));
}

TEST_F(AnimatedGiftTest, EachGiftKindFliesToItsPlaceOnTheHud) {
    UICurrencyItem* coins = hud->currencyController->GetCurrencyItem(SoftCurrencyType::Coins);
    UICurrencyItem* runes = hud->currencyController->GetCurrencyItem(SoftCurrencyType::Runes);
    ASSERT_TRUE(coins && runes && hud->notificationsPanel);
    // The valueType picks the currency, 1 for coins and 0 for runes. A weighted gift flies to the
    // HUD place of its currency as a plain one does, and both lives gifts go to the hearts.
    const struct {
        const char* json;
        Engine::GameObject* target;
    } cases[] = {
        {R"({"$type": "CurrencyGiftNode", "valueType": 1})", &coins->GetIconTransform()->gameObject()},
        {R"({"$type": "WeightedCurrencyGift", "valueType": 0})", &runes->GetIconTransform()->gameObject()},
        {R"({"$type": "LivesGiftNode"})", &hud->notificationsPanel->heartsNotificationElement->gameObject()},
        {R"({"$type": "WeightedLivesNode"})",
         &hud->notificationsPanel->heartsNotificationElement->gameObject()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(UIAnimatedGift::FlightTarget(*Gift(c.json)), c.target);
    }
}

TEST_F(AnimatedGiftTest, WithoutAListenerOrAViewThePresentationStillEnds) {
    widget->OnGiftClick();
    Seconds(0.55f);
    const Engine::Ref<UIBaseGift> view = widget->gift;
    ASSERT_TRUE(view);
    // The view was there at 0.55 s; 2 s more cover the rest of the rise and the 0.77 s of flight,
    // so it is gone though nobody listened.
    Seconds(2);
    EXPECT_FALSE(view);

    // A missing view template shows nothing, is logged, and the listener is still told.
    int calls = 0;
    widget->callback = [&calls](UIAnimatedGift&) { ++calls; };
    widget->Origin = Gift(R"({"$type": "LivesGiftNode", "giftName": "hearts", "prefab": "NoSuchView"})");
    log->Clear();
    widget->OnGiftClick();
    Seconds(0.55f);
    // With no view there is no rise to wait for, so the listener is told as soon as the box has
    // opened.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(widget->gift);
    EXPECT_EQ(widget->spawnPosition->transform().childCount(), 0);
    EXPECT_TRUE(log->ContainsSubstring("the gift hearts has no view NoSuchView"));

    widget->CloseGift();
    TestSupport::Step();
    EXPECT_EQ(widget->animController->GetCurrentAnimatorStateInfo(0).name, "Close");
}

// The shipped packs name the game's two gift views; each shows its gift's amount.
TEST_F(AnimatedGiftTest, EveryShippedGiftHasAViewShowingItsAmount) {
    AllGiftsPacks& shipped = AllGiftsPacks::Game();
    ASSERT_FALSE(shipped.giftsPacks.empty());
    for (const auto& pack : shipped.giftsPacks) {
        for (int i = 0; GiftNode* gift = pack->GetGift(i); ++i) {
            SCOPED_TRACE(pack->giftsName + " " + gift->giftName);
            Engine::GameObject* object = Engine::Instantiate(gift->GetPrefab(), &hud->transform());
            ASSERT_NE(object, nullptr);
            auto* view = object->GetComponent<UIBaseGift>();
            ASSERT_NE(view, nullptr);
            const bool currency = dynamic_cast<ICurrencyGift*>(gift) != nullptr;
            EXPECT_EQ(dynamic_cast<UICurrencyGift*>(view) != nullptr, currency);
            // AllGiftsPacks::Game() hands out the shared packs, so the view gets a copy of the
            // gift and not the pack's own node.
            view->SetOrigin(std::static_pointer_cast<GiftNode>(gift->Clone()));
            EXPECT_EQ(view->text->text(), "x" + std::to_string(gift->Value()));
            Engine::Destroy(*object);
        }
    }
}

// The chests of a popup: one opens at a time, until the popup holding the opened one has closed or the
// opened chest is gone.
TEST_F(AnimatedGiftTest, AnAdvertisementChestOpensAloneUntilItsPopupHasClosed) {
    Engine::GameObject* holder = Engine::GameObject::Create("Popup", &hud->transform());
    auto* popup = holder->AddComponent<UIPopupWindow>();
    popup->group = holder->AddComponent<Engine::UI::CanvasGroup>();
    popup->OpenWindow();
    const auto controller = Engine::AnimatorController::FromJson(Engine::Json::parse(R"({"layers": [
        {"defaultState": "Close", "states": [{"name": "Close", "length": 0.5}, {"name": "Open", "length": 0.5}]}]})"));
    int sent[2] = {0, 0};
    UIAdvertisementGift* chests[2] = {};
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Chest", &popup->transform());
        chests[i] = object->AddComponent<UIAdvertisementGift>();
        chests[i]->animator = object->AddComponent<Engine::Animator>();
        chests[i]->animator->SetRuntimeAnimatorController(controller);
        chests[i]->popup = popup;
        chests[i]->onSend = [&sent, i] { ++sent[i]; };
    }
    TestSupport::Step();
    chests[0]->OnGiftClick();
    Seconds(0.45f);
    EXPECT_EQ(chests[0]->animator->GetCurrentAnimatorStateInfo(0).name, "Open");
    EXPECT_EQ(sent[0], 0) << "sent once the opening has played";
    Seconds(0.1f);
    EXPECT_EQ(sent[0], 1);

    // Two clicks, on the used chest and on its neighbour, and a second to play them out: neither
    // may send.
    chests[0]->OnGiftClick();
    chests[1]->OnGiftClick();
    Seconds(1);
    EXPECT_EQ(sent[0] + sent[1], 1) << "a used chest blocks every click";
    // Playing the chest shut does not free the others; wasUsed still holds below until the popup
    // has closed.
    chests[0]->OnCloseGift();
    Seconds(1.05f);
    EXPECT_EQ(chests[0]->animator->GetCurrentAnimatorStateInfo(0).name, "Close");

    chests[0]->OnCloseWindow();
    // The popup goes between 0.75 s and 0.85 s after the call, and the flag must still hold while
    // it is visible.
    Seconds(0.75f);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_TRUE(UIAdvertisementGift::wasUsed);
    Seconds(0.1f);
    EXPECT_FALSE(popup->IsWindowVisible());
    chests[1]->OnGiftClick();
    Seconds(0.55f);
    EXPECT_EQ(sent[1], 1) << "after the close a chest opens again";

    Engine::Destroy(chests[1]->gameObject());
    TestSupport::Step();
    // The flag is static and outlives the chest that set it, so destroying that chest has to clear
    // it, or no chest could open again.
    EXPECT_FALSE(UIAdvertisementGift::wasUsed) << "a chest gone before its popup closed frees the others";
}

// The reward's flight: the gift object hides, a copy of the icon flies to the HUD's coins and is gone; the
// hearts' target is the HUD's hearts element. The ads reward's view shows "x" and its amount.
TEST_F(AnimatedGiftTest, AnAdvertisementChestsRewardFliesToItsPlaceOnTheHud) {
    ASSERT_TRUE(hud->notificationsPanel && hud->notificationsPanel->heartsNotificationElement);
    UICurrencyItem* coins = hud->currencyController->GetCurrencyItem(SoftCurrencyType::Coins);
    Engine::GameObject* object = Engine::GameObject::Create("Chest", &hud->transform());
    PopupTemplates::Place(object->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, -100}, {100, 100});
    auto* chest = object->AddComponent<UIAdvertisementGift>();
    chest->gift = Engine::GameObject::Create("Gift", &object->transform());
    chest->giftIcon =
        Engine::GameObject::Create("Icon", &object->transform())->AddComponent<Engine::UI::Image>();
    chest->giftIcon->gameObject().SetActive(false);
    chest->SetGiftIcon();
    EXPECT_TRUE(chest->giftIcon->gameObject().activeSelf());
    EXPECT_TRUE(chest->giftIcon->preserveAspect());
    const Engine::Vector3 hearts =
        GameObjectExtensions::ViewPoint(hud->notificationsPanel->heartsNotificationElement->gameObject());
    // Index 1 stands for the hearts and 0 for the coins, whose end point is the icon and not the
    // whole currency item.
    EXPECT_EQ(chest->GetEndPoint(1), hearts);
    const Engine::Vector3 end = chest->GetEndPoint(0);
    EXPECT_EQ(end, GameObjectExtensions::ViewPoint(coins->GetIconTransform()->gameObject()));

    chest->PlayAnimation();
    EXPECT_FALSE(chest->gift->activeSelf());
    // The gift, the icon and the flying copy make 3 children; the copy was added last, so it is
    // child 2.
    ASSERT_EQ(object->transform().childCount(), 3);
    const Engine::Ref<Engine::GameObject> copy(&object->transform().GetChild(2)->gameObject());
    Seconds(0.45f);
    ASSERT_TRUE(copy);
    // Near the end of a flight of about half a second the copy's scale must have come under 0.6.
    EXPECT_LT(copy->transform().localScale().x, 0.6f);
    Seconds(0.1f);
    EXPECT_FALSE(copy) << "the copy is gone once it has flown";

    auto* view = Engine::GameObject::Create("Reward", &hud->transform())->AddComponent<UIAdsRewardGift>();
    view->text = Engine::GameObject::Create("Text", &view->transform())->AddComponent<Engine::UI::Text>();
    const auto node =
        Gift(R"({"$type": "CurrencyGiftNode", "giftName": "coins", "value": 10, "valueType": 1})");
    // The node names no prefab: SetOrigin on a ready view is enough to write the amount and keep
    // the node.
    view->SetOrigin(node);
    EXPECT_EQ(view->text->text(), "x10");
    EXPECT_EQ(view->GetOrigin(), node);
}

}  // namespace
