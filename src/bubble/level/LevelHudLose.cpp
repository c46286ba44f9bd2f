/*
 * Adds to hud.popups the templates of the windows shown around a lost level, each as a function
 * that fills a given root object and the window's fields. The functions follow one order: dress
 * the window, create its children, call LayOutWindow, then adjust what sits inside buttons and
 * rows. They capture nothing from the HUD, so the windows reach it only by asking for its
 * instance. The try-again window also needs a skeleton for its pig, which is registered before its
 * template is added.
 */
#include <memory>
#include <string>

#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/UIBoosterElement.h"
#include "bubble/level/UICollectTaskInfo.h"
#include "bubble/level/UIOutOfMovesWindow.h"
#include "bubble/level/UITryLevelAgainWindow.h"
#include "core/localization/Language.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Image.h"
#include "store/UIBankLoadingWindow.h"
#include "store/UINoInternetConnectionForAdsPopup.h"
#include "ui/PopupTemplates.h"

// The lost level's side of the level HUD's template: the out-of-moves and try-again windows, the loading
// window of the connection checks and the no-connection popup of the videos.
namespace LevelHud {

namespace {

// The key that joins the registered skeleton data to the pig in the try-again window; both sides
// use this constant.
constexpr const char* kPigSkeleton = "pigTryAgain";

// A group with the goods' icon and its "X3" count.
Engine::GameObject& Goods(Engine::GameObject& root, const std::string& name,
                          Engine::Ref<Engine::UI::Text>& count) {
    // The name also picks the sprite: "NorvanesPower" shows "icon_NorvanesPower". The count label
    // is made without a key, so its text is left to the window, which receives it through the
    // reference.
    Engine::GameObject* group = Engine::GameObject::Create(name, &root.transform());
    group->AddComponent<Engine::UI::Image>()->SetSprite("icon_" + name);
    count = Label(*group, "Count");
    return *group;
}

void AddOutOfMovesWindow(HUDController& hud) {
    hud.popups.Add<UIOutOfMovesWindow>(
        UIOutOfMovesWindow::kWindowName, [](Engine::GameObject& root, UIOutOfMovesWindow& window) {
            PopupTemplates::Dress(root, window, UIOutOfMovesWindow::kWindowName);
            Label(root, "Title", "OutOfMovesPopup.Title");
            // The container starts empty. The model row is its sibling, not its child, so clearing
            // the container leaves the model alone.
            window.levelTasksContainer = Engine::GameObject::Create("Tasks", &root.transform());
            // The goal rows' model: their icons by goal kind.
            Engine::GameObject* row = Engine::GameObject::Create("TaskTemplate", &root.transform());
            // The order is the rule here: a goal kind finds its icon by position, so a new kind's
            // icon has to go at the matching index.
            row->AddComponent<UICollectTaskInfo>()->Sprites = {"task_bubbles", "task_turtles", "task_kite",
                                                               "task_bandit"};
            // Hidden because it is only a model; a row copied from it has to be switched on by
            // whoever copies it.
            row->SetActive(false);
            window.levelTaskTemplate = row;
            // The template creates the first-deal and later-deal variants side by side and hides
            // neither; the window gets a field for each to choose between them.
            window.firstDiel = &Label(root, "FirstDeal", "OutOfMovesPopup.FirstDeal")->gameObject();
            window.moreThenFirsDiel = &Label(root, "MoreDeals", "OutOfMovesPopup.MoreDeals")->gameObject();
            window.lightMagicBubble = &Goods(root, "LightMagicBubble", window.lightMagicBubbleCount);
            window.norvanesPower = &Goods(root, "NorvanesPower", window.norvanesPowerCount);
            // The free and the buy button run the same method, so that method has to tell from the
            // window's state, not from the button, whether the deal costs coins.
            window.freeButton =
                &Button(root, window, "Free", "OutOfMovesPopup.Free", &UIOutOfMovesWindow::ButtonPlayAction);
            window.costButton =
                &Button(root, window, "Buy", "OutOfMovesPopup.Buy", &UIOutOfMovesWindow::ButtonPlayAction);
            window.CoinsCount = Label(*window.costButton, "Price");
            // A placeholder number until the window sets the real price.
            window.CoinsCount->SetText("0");
            // What the deal gives, over its button.
            window.offerText = Label(root, "Offer");
            // Moves the label from the end of the children to just before the buy button: with the
            // button at index 8 and the label at 9, the label takes 8 and the button moves to 9.
            // This is done before LayOutWindow, so the layout meets them in that order.
            window.offerText->transform().SetSiblingIndex(window.costButton->transform().GetSiblingIndex());
            Button(root, window, "Close", "OutOfMovesPopup.Close", &UIOutOfMovesWindow::CloseWindowByButton);
            PopupTemplates::LayOutWindow(root, "panel_window");
            // The buy button's words at its left, the price at its right.
            Engine::Transform& words = *window.costButton->transform().Find("Label");
            PopupTemplates::Place(words, {0, 0}, {0.62f, 1});
            words.gameObject().GetComponent<Engine::UI::Text>()->SetAlignment(
                Engine::UI::TextAnchor::MiddleRight);
            PopupTemplates::Place(window.CoinsCount->transform(), {0.66f, 0}, {0.95f, 1});
            window.CoinsCount->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        });
}

void AddTryAgainWindow(HUDController& hud) {
    auto data = std::make_shared<Engine::SkeletonData>();
    data->name = kPigSkeleton;
    // An unattached window made only to read its default animation names, so that the skeleton and
    // the window cannot disagree about them.
    const UITryLevelAgainWindow names;
    for (std::size_t i = 0; i < names.pigAnimationsNames.size(); ++i) {
        // Positions 1 and 3 in the window's list are the idle loops and get 2 seconds; the others,
        // such as 0 and 2, get 1 second. Reordering the list means changing these indices.
        const bool loop = i == 1 || i == 3;
        data->animations.push_back({names.pigAnimationsNames[i], loop ? kLoopSeconds : kOneShotSeconds, {}});
    }
    // Registered here, ahead of the window's creation, because the pig looks its data up by name.
    // The pointer is moved from and not used again.
    Engine::SkeletonData::Register(std::move(data));
    hud.popups.Add<UITryLevelAgainWindow>(
        UITryLevelAgainWindow::kWindowName, [](Engine::GameObject& root, UITryLevelAgainWindow& window) {
            PopupTemplates::Dress(root, window, UITryLevelAgainWindow::kWindowName);
            window.levelNum = Label(root, "Title");
            window.livesLabel = Label(root, "Lives");
            window.heartCircle = Engine::GameObject::Create("Heart", &root.transform());
            window.heartCircle->AddComponent<Engine::UI::Image>()->SetSprite("icon_heart");
            Engine::GameObject* boosters = Engine::GameObject::Create("Boosters", &root.transform());
            for (const BoosterType type :
                 {BoosterType::NorvanesBolt, BoosterType::DragonsBreath, BoosterType::WindFlow}) {
                // The type is captured by value, as the loop variable is gone by the time of a
                // press. Unlike the HUD's buttons, which run a method per booster, these pass the
                // type to a single one.
                Engine::UI::Button* press = PopupTemplates::AddButton(
                    *boosters, window, std::string("Booster") + ToString(type), [type](UIBaseWindow& w) {
                        static_cast<UITryLevelAgainWindow&>(w).OnBoosterButtonClick(type);
                    });
                // A row of the booster: its picture, its name and how many the player holds.
                Engine::GameObject& row = press->gameObject();
                Engine::GameObject* icon = Engine::GameObject::Create("Icon", &row.transform());
                PopupTemplates::Place(icon->transform(), {0.05f, 0.05f}, {0.3f, 0.95f});
                auto* picture = icon->AddComponent<Engine::UI::Image>();
                picture->SetSprite(std::string("booster_") + ToString(type));
                picture->SetPreserveAspect(true);
                Label(row, "Name", ToString(type));
                // Only the type, the button and the count are set: this row has no glow, badges or
                // lock of its own. The row is both the element's object and its button.
                auto* element = row.AddComponent<UIBoosterElement>();
                element->boosterType = type;
                element->boosterButton = &row;
                element->countTextElement = Label(row, "Count");
                window.boosterElements.emplace_back(element);
            }
            window._objectHeartAndButton = &Button(root, window, "WatchVideo", "LosePopup.WatchVideo",
                                                   &UITryLevelAgainWindow::WatchVideo);
            // Hidden from the start; the window keeps the reference to show it when a video can be
            // offered.
            window._objectHeartAndButton->SetActive(false);
            Button(root, window, "Retry", "LosePopup.Retry", &UITryLevelAgainWindow::ButtonRetryAction);
            Button(root, window, "Leave", "LosePopup.Leave", &UITryLevelAgainWindow::CloseWindowByButton);
            auto* pig = Engine::GameObject::Create("Pig", &root.transform())
                            ->AddComponent<Engine::SkeletonAnimation>();
            pig->SetSkeletonData(kPigSkeleton);
            // The pig also waits hidden, with its skeleton already set, until the window brings it
            // in.
            pig->gameObject().SetActive(false);
            window.pigAnimation = pig;
            PopupTemplates::LayOutWindow(root, "panel_window");
            // Each booster row: the name after the picture, the count at the right.
            for (const Engine::Ref<UIBoosterElement>& element : window.boosterElements) {
                // The picture ends at 0.3 of the row, the name runs from 0.33 to 0.8 and the count
                // from 0.8 to 0.95. The name is looked up by the name it was created with, while
                // the count is reached through the element.
                Engine::Transform& row = element->gameObject().transform();
                PopupTemplates::Place(*row.Find("Name"), {0.33f, 0}, {0.8f, 1});
                row.Find("Name")->gameObject().GetComponent<Engine::UI::Text>()->SetAlignment(
                    Engine::UI::TextAnchor::MiddleLeft);
                PopupTemplates::Place(element->countTextElement->transform(), {0.8f, 0}, {0.95f, 1});
            }
        });
}

void AddLoadingWindow(HUDController& hud) {
    hud.popups.Add<UIBankLoadingWindow>(
        UIBankLoadingWindow::kWindowName, [](Engine::GameObject& root, UIBankLoadingWindow& window) {
            PopupTemplates::Dress(root, window, UIBankLoadingWindow::kWindowName);
            // The window may close after the HUD is gone, for instance when the level is left
            // during a check. So it asks for the HUD at that moment and does nothing without one,
            // instead of keeping a reference from the build.
            window.destroyAtClose = [] {
                if (HUDController::HasInstance())
                    HUDController::Instance()->DestroyWindow<UIBankLoadingWindow>();
            };
            Label(root, "Description", "BankLoadingWindow.Description");
            PopupTemplates::LayOutWindow(root, "panel_window");
        });
}

void AddNoInternetForAdsPopup(HUDController& hud) {
    hud.popups.Add<UINoInternetConnectionForAdsPopup>(
        UINoInternetConnectionForAdsPopup::kWindowName,
        [](Engine::GameObject& root, UINoInternetConnectionForAdsPopup& popup) {
            PopupTemplates::Dress(root, popup, UINoInternetConnectionForAdsPopup::kWindowName);
            Label(root, "Description", "NoInternetForAdsPopup.Description");
            // The button closes the popup by the same call as the escape button, so the two ways
            // out behave alike.
            PopupTemplates::AddButton(root, popup, "OK",
                                      [](UIBaseWindow& window) { window.TryCloseWindowByEscapeButton(); });
            PopupTemplates::LayOutWindow(root, "panel_window");
        });
}

}  // namespace

// The four calls do not depend on one another, and none of them opens a window; they only make the
// templates available under their window names.
void AddLoseWindows(HUDController& hud) {
    AddOutOfMovesWindow(hud);
    AddTryAgainWindow(hud);
    AddLoadingWindow(hud);
    AddNoInternetForAdsPopup(hud);
}

}  // namespace LevelHud
