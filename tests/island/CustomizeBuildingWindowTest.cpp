/*
 * Plays through the building customisation window on the loaded island, from opening and preview
 * to accepting or declining, and checks the building, the coins, the save and the reported result
 * together. The fixture holds the tent with 500 coins and notes at each save which skin the tent
 * has, which reveals the order of skin change and saving. A preview changes what the building
 * shows but not its current skin; accepting makes it current, and declining puts the former one
 * back. The window starts with a routine and ends with a fade, so tests step time after opening it
 * and before opening it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "engine/PlayerPrefs.h"
#include "island/BuildingData.h"
#include "island/BuildingGameObject.h"
#include "island/BuildingInteract.h"
#include "island/BuildingSettingsController.h"
#include "island/BuildingSkinComponents.h"
#include "island/CameraController.h"
#include "island/Locations.h"
#include "island/UIBuildingIconsContainer.h"
#include "island/UICustomizeBuildingWindow.h"
#include "shell/SceneLoader.h"
#include "store/IapController.h"
#include "store/UIPackBankPopup.h"
#include "support/BankSteps.h"
#include "support/IslandFixture.h"

namespace {

using Window = UICustomizeBuildingWindow;

// The customisation window of the shipped island's tent: skin 1 for 150 coins, skin 2 for 300 and locked;
// the boat has no settings entry.
class CustomizeBuildingWindowTest : public IslandFixture {
protected:
    void SetUp() override {
        // A fatal failure inside a called function ends that function alone. The wrapper makes it
        // end SetUp too, before the island is used half loaded.
        ASSERT_NO_FATAL_FAILURE(IslandFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(ReachIsland());
        tent = Locations::FindBuildingByName("L1_Tent");
        ASSERT_NE(tent, nullptr);
        // The tests count on starting from the default skin, so a different state stops them here.
        ASSERT_EQ(tent->currentSkinId, 0);
        SetCoins(500);
        // Notes the tent's skin at the moment of the save, or -1 when there is no tent. A save
        // made before the skin change would therefore leave the old number in the list.
        saves = core->StorageController()->OnSaveAll.Subscribe(
            [this] { savedSkins.push_back(tent ? tent->GetCurrentBuildingSkin()->id : -1); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is taken off before the base class tears down.
        // The core can be missing if SetUp failed early.
        if (core) core->StorageController()->OnSaveAll.Unsubscribe(saves);
        IslandFixture::TearDown();
    }

    void SetCoins(int coins) {
        // There is no direct setter, so the difference is added: going from 500 to 100 adds -400.
        GameController* game = core->GameController();
        game->AddCurrency(coins - game->GetCoins(), SoftCurrencyType::Coins, "test", true);
    }
    int Coins() const { return core->GameController()->GetCoins(); }
    // Opens the window through the HUD, as a long press does, and waits out its opening routine.
    Window* Open(BuildingGameObject* building, bool free = false) {
        // Each opening starts with an empty list, so a test sees the results of its latest window
        // alone.
        results.clear();
        hud->OpenCustomizeBuildingWindow(
            building, [this](PopupCallbackParameters result) { results.push_back(result.CallbackType); },
            free);
        // Fetched on every opening, because a closed window is destroyed and the next one is a new
        // object.
        window = hud->GetWindow<Window>();
        // 20 steps of 0.05 s give the routine one second. Until it is through, the elements do not
        // react to clicks.
        TestSupport::Step(0.05f, 20);
        return window.Get();
    }
    // The shown skin of the building.
    static int Shown(BuildingGameObject* building) {
        // Gives -1 when no skin is shown and -2 when more than one is, so a preview that fails to
        // hide the former skin matches no skin number.
        int shown = -1;
        for (const SkinObject& skin : building->_skinsList)
            if (skin.data.skinGO->activeSelf()) shown = shown == -1 ? skin.id : -2;
        return shown;
    }
    // Takes the skin's number as its index in the list and needs a skin that has an option.
    bool Purchased(int skin) const { return tent->_skinsList[skin].data.GetSkinOption()->Purchased; }
    // The default skin is not listed, so element 0 stands for skin 1, element 1 for skin 2. An
    // index past the end throws.
    UICustomizeBuildingElement& Element(std::size_t i) const { return *window->_list.at(i); }
    static bool Active(const Engine::Ref<Engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // Steps out the close fade: the window is gone.
    void StepOutClose() { TestSupport::Step(0.05f, 10); }

    // A plain pointer, which a scene reload leaves dangling; clear it before loading the island
    // again.
    BuildingGameObject* tent = nullptr;
    Engine::Ref<Window> window;
    std::vector<PopupCallbackType> results;
    std::vector<int> savedSkins;
    Engine::Subscription saves = 0;
};

TEST_F(CustomizeBuildingWindowTest, OpensOnTheFirstListedSkinPreviewedAndADeclinePutsTheDefaultBack) {
    // Opened without the helper, so that the state before the opening routine has run can be
    // checked as well.
    hud->OpenCustomizeBuildingWindow(
        tent, [this](PopupCallbackParameters r) { results.push_back(r.CallbackType); }, false);
    window = hud->GetWindow<Window>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isWinOpen);
    EXPECT_TRUE(hud->IsCustimizeWindowOpen);
    EXPECT_TRUE(CameraController::Instance()->IsFreezed());
    EXPECT_EQ(window->_coinsCount->text(), "500");
    EXPECT_TRUE(
        log->Contains("[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = "
                      "customization_L1_Tent_start"));
    ASSERT_EQ(window->_list.size(), 3u) << "skins 1 to 3, not the default";
    EXPECT_TRUE(Element(0).gameObject().activeSelf());
    EXPECT_FALSE(Element(1).gameObject().activeSelf()) << "locked and not bought";
    EXPECT_EQ(Element(0).mainSprite->sprite(), "L1_Tent_1_icon");

    // A second opening, here for the well, is ignored.
    hud->OpenCustomizeBuildingWindow(
        Locations::FindBuildingByName("L2_Well"), [](PopupCallbackParameters) {}, false);
    EXPECT_EQ(window->_targetBuilding.Get(), tent);
    // The elements take clicks only once the opening routine has added their handlers.
    Element(0).button->onClick().Raise();
    EXPECT_EQ(Shown(tent), 0);
    EXPECT_FALSE(Active(window->_arrowAnimation));
    TestSupport::Step(0.05f, 20);

    EXPECT_EQ(Shown(tent), 1) << "previewed";
    EXPECT_EQ(tent->currentSkinId, 0) << "not bought";
    // The selection moves with the preview, while the tent's own currentSkinId waits for the
    // purchase.
    EXPECT_EQ(window->_selectedSkin->id, 1);
    EXPECT_TRUE(Active(Element(0).SelectionLights));
    EXPECT_TRUE(Active(Element(0).hint->NotPurchased));
    EXPECT_EQ(Element(0).hint->priceTextElement->text(), "150");
    EXPECT_TRUE(Active(window->_arrowAnimation)) << "the first opening on the device";
    // Kept in the device's preferences and not in the window, so the arrow stays away from the
    // next window too.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Window::kArrowPreference), 1);

    window->OnDeclineButtonClick();
    EXPECT_FALSE(Active(window->_arrowAnimation));
    EXPECT_EQ(Shown(tent), 0);
    EXPECT_EQ(results, std::vector<PopupCallbackType>{PopupCallbackType::Denied});
    EXPECT_FALSE(hud->IsCustimizeWindowOpen);
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(savedSkins.empty());
    // The result has been reported by now, but the window lives on through its fade, so its end
    // and the camera's release are checked after it.
    StepOutClose();
    EXPECT_FALSE(window) << "destroyed once closed";
    EXPECT_FALSE(CameraController::Instance()->IsFreezed());

    // A new window; the arrow is not shown again.
    ASSERT_NE(Open(tent), nullptr);
    EXPECT_FALSE(Active(window->_arrowAnimation));
    window->OnDeclineButtonClick();
}

// The HUD's top bar slides out past the screen's top edge while the window is open and back after its
// result; after a free customisation it stays out.
TEST_F(CustomizeBuildingWindowTest, TheHudsTopBarLeavesTheScreenWhileTheWindowIsOpen) {
    // A reference to the live transform: later reads give the bar's position at that time, whereas
    // the next line keeps a copy of where it started.
    const Engine::Transform& top = *hud->transform().Find("Top");
    const Engine::Vector2 shown = top.anchoredPosition();
    const float height = top.sizeDelta().y;
    // With a height of zero the positions in and out would be the same, and the checks below would
    // prove nothing.
    ASSERT_GT(height, 0);
    // The free pass has to come last, because it leaves the bar outside and a following pass would
    // not start from the shown position.
    for (const bool free : {false, true}) {
        SCOPED_TRACE(free ? "free" : "bought");
        Open(tent, free);
        EXPECT_FLOAT_EQ(top.anchoredPosition().y, shown.y + height) << "out above the top edge";
        EXPECT_FLOAT_EQ(top.anchoredPosition().x, shown.x);
        if (free)
            window->OnAcceptButtonClick();
        else
            window->OnDeclineButtonClick();
        StepOutClose();
        EXPECT_FLOAT_EQ(top.anchoredPosition().y, free ? shown.y + height : shown.y);
    }
}

TEST_F(CustomizeBuildingWindowTest, AnAcceptBuysOnceChangesTheSkinBeforeTheSaveAndAnOwnedSkinCostsNothing) {
    Open(tent);
    // Emptied after the opening, so that the finish event found below belongs to the accept.
    log->Clear();
    // Two presses before the window has faded: the price of 150 is taken once, so 500 becomes 350.
    window->OnAcceptButtonClick();
    window->OnAcceptButtonClick();
    EXPECT_EQ(Coins(), 350) << "one purchase";
    EXPECT_TRUE(Purchased(1));
    EXPECT_EQ(tent->currentSkinId, 1);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(savedSkins.empty());
    EXPECT_EQ(savedSkins.back(), 1) << "the save after the purchase holds the new skin";
    EXPECT_TRUE(
        log->Contains("[x] ANALYTICS (BackOffice) >> Tutorial_v2_Event >> | stepId = "
                      "customization_L1_Tent_finish"));
    EXPECT_EQ(results, std::vector<PopupCallbackType>{PopupCallbackType::Accepted});
    // Reads the building's entry in the local save, which a reload would start from, and not the
    // live tent.
    const auto& saved = core->StorageController()->LocalSaves()->Block<BuildingData>().buildings;
    const auto entry =
        std::find_if(saved.begin(), saved.end(), [](const auto& b) { return b.Name == "L1_Tent"; });
    ASSERT_NE(entry, saved.end());
    EXPECT_EQ(entry->CurSkin, 1);
    StepOutClose();

    // The owned skin is selected as the current one, shows its mark and is applied for nothing.
    Open(tent);
    EXPECT_EQ(window->_selectedSkin->id, 1);
    EXPECT_TRUE(Active(Element(0).hint->AlreadytPurchased));
    EXPECT_FALSE(Active(Element(0).hint->NotPurchased));
    // Drops the saves of the purchase, so the list compared below holds exactly those of this
    // accept.
    savedSkins.clear();
    window->OnAcceptButtonClick();
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(savedSkins, std::vector<int>{1}) << "saved all the same";
    EXPECT_EQ(results, std::vector<PopupCallbackType>{PopupCallbackType::Accepted});
}

TEST_F(CustomizeBuildingWindowTest, ShortOfCoinsThePreviewIsUndoneAndTheBankOpens) {
    // 50 short of the 150 that skin 1 costs.
    SetCoins(100);
    // The bank is expected to open, so the store has to be up before the window is.
    ASSERT_TRUE(TestSupport::StepUntilStoreUp());
    Open(tent);
    ASSERT_EQ(Shown(tent), 1);
    window->OnAcceptButtonClick();
    EXPECT_EQ(Shown(tent), 0);
    EXPECT_EQ(tent->currentSkinId, 0);
    EXPECT_FALSE(Purchased(1));
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(savedSkins.empty());
    EXPECT_TRUE(hud->GetWindow<UIPackBankPopup>()->IsWindowVisible());
    // The bank is told where the player came from.
    EXPECT_EQ(core->IapController()->CurrentSourceTypeID, "customization");
    EXPECT_EQ(results, std::vector<PopupCallbackType>{PopupCallbackType::Denied});
}

TEST_F(CustomizeBuildingWindowTest, AFreeCustomisationShowsNoPricesOrDeclineAndGrantsWithoutCoinsOrSave) {
    Open(tent, true);
    EXPECT_EQ(window->_declinceBtnCanvasGroup->alpha(), 0);
    // An invisible group can still take clicks, so it must also stop blocking raycasts.
    EXPECT_FALSE(window->_declinceBtnCanvasGroup->blocksRaycasts());
    EXPECT_EQ(window->_selectedSkin->id, 1) << "selected";
    EXPECT_EQ(Shown(tent), 0) << "but not previewed";
    for (std::size_t i = 0; i < window->_list.size(); ++i) {
        EXPECT_FALSE(Active(Element(i).hint->NotPurchased)) << i;
        EXPECT_FALSE(Active(Element(i).hint->AlreadytPurchased)) << i;
    }
    // Takes the element's index and not the skin's number: 0 chooses skin 1.
    window->SelectBuildingSkin(0);
    EXPECT_EQ(Shown(tent), 1) << "a chosen skin is previewed";
    EXPECT_TRUE(log->Contains("_list: 3 index: 0"));
    window->OnAcceptButtonClick();
    EXPECT_TRUE(Purchased(1));
    EXPECT_EQ(tent->currentSkinId, 1);
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(savedSkins.empty()) << "the cut-scene saves";
    EXPECT_EQ(results, std::vector<PopupCallbackType>{PopupCallbackType::Accepted});
}

TEST_F(CustomizeBuildingWindowTest, ALockedSkinIsListedOncePurchasedAndTheShopsUnlockSelectsItself) {
    // Skin 2 is locked and was hidden in the list before. It is marked as bought before the
    // opening, since the elements are set up then.
    tent->_skinsList[2].data.GetSkinOption()->Purchased = true;
    tent->ChangeSkin(2, false);
    Open(tent);
    // The number of elements is the same as without the purchase; what differs is which of them
    // are shown.
    ASSERT_EQ(window->_list.size(), 3u);
    EXPECT_TRUE(Element(1).gameObject().activeSelf());
    EXPECT_EQ(window->_selectedSkin->id, 2) << "the current skin";
    window->OnDeclineButtonClick();
    EXPECT_EQ(Shown(tent), 2);
    StepOutClose();

    // Opened by the journal's shop: nothing is chosen until the shop selects the unlocked skin.
    window = hud->GetWindow<Window>();
    // Called on the window itself, with no callback and with the last argument marking the shop's
    // way in. The results list therefore stays as it was.
    window->OpenCustomizeBuildingWindow(tent, nullptr, false, true);
    TestSupport::Step(0.05f, 20);
    EXPECT_FALSE(Active(Element(0).SelectionLights));
    EXPECT_FALSE(Active(Element(1).SelectionLights));
    window->SelectBuildingSkin(0);
    EXPECT_EQ(Shown(tent), 1);
    // Without a callback to inform, the decline still has to put back skin 2, the current one, and
    // not the default.
    window->OnDeclineButtonClick();
    EXPECT_EQ(Shown(tent), 2);
}

TEST_F(CustomizeBuildingWindowTest, AHiddenSkinIsNeverChosenForThePlayer) {
    // The settings are copied, changed and then swapped in, so the object the controller held
    // until now is not altered.
    auto settings = std::make_shared<BuildingsSettings>(*core->BuildingSettingsController()->bs);
    for (auto& building : settings->building)
        if (building.name == "L1_Tent") building.steps.at(1).status = BuildingSettingsSpace::Status::Locked;
    core->BuildingSettingsController()->bs = settings;
    Open(tent);
    ASSERT_EQ(window->_list.size(), 3u);
    EXPECT_FALSE(Element(0).gameObject().activeSelf());
    EXPECT_FALSE(Element(1).gameObject().activeSelf());
    EXPECT_EQ(window->_selectedSkin->id, 0) << "the current skin stays chosen";
    EXPECT_EQ(Shown(tent), 0);
    // With the current skin still selected there is nothing to buy, so coins, purchase and skin
    // stay as they were.
    window->OnAcceptButtonClick();
    EXPECT_FALSE(Purchased(1));
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(tent->currentSkinId, 0);
}

TEST_F(CustomizeBuildingWindowTest, ABuildingWithoutSettingsListsNothingAndIsPutBack) {
    BuildingGameObject* boat = Locations::FindBuildingByName("L1_Boat");
    ASSERT_NE(boat, nullptr);
    // Remembered instead of assumed, since the test cares only that the boat ends up as it was.
    const int before = Shown(boat);
    Open(boat);
    EXPECT_TRUE(window->_list.empty()) << "its skins have no options";
    window->SelectBuildingSkin(3);
    EXPECT_TRUE(log->Contains("_list: 0 index: 3"));
    EXPECT_TRUE(log->Contains("UICustomizeBuildingWindow: no element 3 of 0; nothing is selected"));
    // The button is the accept, yet the result is a denial, because no skin could be selected.
    window->OnAcceptButtonClick();
    EXPECT_EQ(Shown(boat), before);
    EXPECT_EQ(results, std::vector<PopupCallbackType>{PopupCallbackType::Denied});
    EXPECT_TRUE(savedSkins.empty());
    EXPECT_EQ(Coins(), 500);
}

TEST_F(CustomizeBuildingWindowTest, AHeldTentFillsTheArrowOpensTheWindowAndItsNewSkinOutlastsAReload) {
    // The hold begins once the camera is free.
    ASSERT_TRUE(TestSupport::StepUntil([] { return !CameraController::Instance()->IsFreezed(); }));
    // A part of skin 0, the one the tent is showing, since that is what a player could touch.
    BuildingInteract* part = tent->_skinsList[0].data.iteractParts.at(0).Get();
    const UIBuildingArrowIcon* arrow = hud->iconsContainer->buildingArrowIcon.Get();
    Engine::PointerEventData pointer;
    part->OnPointerDown(pointer);
    // Keeps the highest number of segments seen lit in any frame, so the check does not depend on
    // how many are lit in the last one.
    int mostLit = 0;
    for (int frame = 0; frame < 13; ++frame) {
        TestSupport::Step(0.1f);
        int lit = 0;
        for (const auto& segment : arrow->_images) lit += segment->activeSelf() ? 1 : 0;
        mostLit = std::max(mostLit, lit);
    }
    EXPECT_TRUE(arrow->gameObject().activeSelf());
    EXPECT_EQ(mostLit, 3) << "filled while held";
    // The 13 frames made 1.3 s, with the arrow still on screen. This one takes the hold to 1.4 s,
    // where the arrow goes and the window opens.
    TestSupport::Step(0.1f);
    EXPECT_FALSE(arrow->gameObject().activeSelf());
    window = hud->GetWindow<Window>();
    ASSERT_TRUE(window->isWinOpen);
    // Released after the window has opened, as a finger would be; the window has to stay open and
    // usable.
    part->OnPointerUp(pointer);
    TestSupport::Step(0.05f, 20);
    window->OnAcceptButtonClick();
    EXPECT_EQ(Shown(tent), 1);
    StepOutClose();

    // The reload destroys this tent. Cleared first, the pointer is not followed by the save
    // handler, which then notes -1.
    tent = nullptr;
    core->SceneLoader()->Load_Locations();
    // The test takes this log line as the sign that the island is up again.
    ASSERT_TRUE(TestSupport::StepUntil([this] { return log->Contains("Surprise mothfff"); }));
    BuildingGameObject* reloaded = Locations::FindBuildingByName("L1_Tent");
    ASSERT_NE(reloaded, nullptr);
    // The building is a new object, so its skin and purchase can only have come through the save.
    EXPECT_EQ(reloaded->currentSkinId, 1);
    EXPECT_EQ(Shown(reloaded), 1);
    EXPECT_TRUE(reloaded->_skinsList[1].data.GetSkinOption()->Purchased);
}

TEST_F(CustomizeBuildingWindowTest, EveryShippedSkinPictureAndSkinPieceIsThere) {
    const auto& settings = core->BuildingSettingsController()->bs;
    ASSERT_NE(settings, nullptr);
    int pictures = 0;
    for (const auto& building : settings->building)
        for (const auto& step : building.steps) {
            SCOPED_TRACE(step.customizationData.sprite);
            // Loaded as raw bytes and not as a picture, so that the file's start can be compared.
            const auto picture = core->AssetBundlesLoader()->GetResourceAsset<Engine::TextAsset>(
                Constants::COMMON_RESOURCES_BUNDLE_NAME, Constants::PATH_TO_CUSTOMIZATION_SPRITES,
                step.customizationData.sprite, Constants::FILE_EXTENSION_PNG, true);
            ASSERT_NE(picture, nullptr);
            // The eight bytes every PNG file begins with; a wrong or converted file would fail
            // here.
            EXPECT_EQ(picture->Text().substr(0, 8), "\x89PNG\r\n\x1a\n");
            ++pictures;
        }
    // Makes sure the loops above did run: empty settings would otherwise pass without a single
    // picture checked.
    EXPECT_EQ(pictures, 13);

    BuildingGameObject* hall = Locations::FindBuildingByName("L2_TownHall");
    // This skin is not the one being shown, so the search asks for inactive objects as well.
    auto* states = hall->_skinsList[1].data.skinGO->GetComponentInChildren<BuildingSkinGameObject>(true);
    ASSERT_NE(states, nullptr);
    ASSERT_TRUE(states->goBuildingState && states->goWaitingForButtonState && states->goBuildState);
    states->UpdateByState(Building::State::Building);
    EXPECT_TRUE(states->goBuildingState->activeSelf());
    EXPECT_FALSE(states->goBuildState->activeSelf());
    states->UpdateByState(Building::State::Built);
    EXPECT_TRUE(states->goBuildState->activeSelf());

    // Shown first, because the search below is made without inactive objects. The step gives the
    // pieces a frame before their children are counted.
    tent->ChangeSkin(1, false);
    TestSupport::Step();
    auto* flags = tent->_skinsList[1].data.skinGO->GetComponentInChildren<BuildingSkinHideChildItem>();
    ASSERT_NE(flags, nullptr);
    EXPECT_EQ(flags->childs.size(), 2u);
    tent->ChangeSkin(2, false);
    TestSupport::Step();
    auto* lanterns = tent->_skinsList[2].data.skinGO->GetComponentInChildren<BuildingSkinScaleChildItem>();
    ASSERT_NE(lanterns, nullptr);
    EXPECT_EQ(lanterns->childs.size(), 3u);
    // The log has not been cleared, so this covers the loading of the island as well as the skins
    // shown here.
    EXPECT_FALSE(log->ContainsSubstring("sprite set")) << "the pieces' sprites are in the sets";
}

}  // namespace
