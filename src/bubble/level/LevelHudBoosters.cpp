/*
 * Builds the booster part of the level HUD on the given canvas and hands the pieces over through
 * fields of the HUD, the button elements and the popups. One table drives it: an entry gives a
 * booster's type, the HUDController method its button runs and its place in the row, and the same
 * table supplies the buy popup's picture and demonstration names. The buttons, the cancel button
 * and the coin bank are created at once. The two popups are only added to hud.popups, as functions
 * that later fill a root object.
 */
#include <string>

#include "bubble/level/HUDController.h"
#include "bubble/level/LevelHud.h"
#include "bubble/level/UIBoosterElement.h"
#include "bubble/level/UIBuyBoosterPopup.h"
#include "core/localization/Language.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "online/UIConnectionLostPopup.h"
#include "store/UIPackBankPopup.h"
#include "ui/PopupTemplates.h"

// The booster side of the level HUD's template: the buttons and the cancel button under the gun, the coin
// bank and the popups the buttons open.

namespace LevelHud {

namespace {

// Canvas units: the row of buttons at the bottom of the canvas, under the gun.
constexpr float kRowBottom = 16;
// Together with kRowBottom this makes the row span 16 to 166 canvas units above the canvas's
// bottom edge.
constexpr float kRowHeight = 150;
// A share of the canvas's width, not canvas units like the two values above, because it is used as
// an anchor.
constexpr float kButtonWidth = 0.16f;
constexpr int kCountFontSize = 40;
constexpr int kTextFontSize = 36;
// The name's size and the share of the button's height under it.
constexpr int kNameFontSize = 26;
// The picture takes the button's height from 0 to 0.72 and the name the rest, 0.72 to 1; the lock
// uses the same split, so the name stays readable while the booster is locked.
constexpr float kNameBottom = 0.72f;

struct ButtonSpec {
    BoosterType type;
    void (HUDController::*press)();
    float left;
};
// The buttons cover 0.03 to 0.19, 0.2 to 0.36 and 0.64 to 0.8, which leaves the middle of the row
// free. The order matters: it becomes the order of hud.boosters and of the buy popup's two name
// lists, and AddBoosters takes the cancel button's place from entry 1.
constexpr ButtonSpec kButtons[] = {{BoosterType::NorvanesBolt, &HUDController::BuyBoostA, 0.03f},
                                   {BoosterType::DragonsBreath, &HUDController::BuyBoostB, 0.2f},
                                   {BoosterType::WindFlow, &HUDController::BuyBoostC, 0.64f}};

// Both anchors sit on the bottom edge (y is 0), so the width follows the canvas while the height
// stays fixed by the offsets.
void PlaceInRow(Engine::Transform& t, float left, float width) {
    PopupTemplates::Place(t, {left, 0}, {left + width, 0}, {0, kRowBottom}, {0, kRowBottom + kRowHeight});
}

// The handler holds the HUD through a Ref and asks for it at the time of the press, so a press
// that comes after the HUD is gone does nothing instead of calling through a dead pointer.
Engine::UI::Button* PressButton(Engine::GameObject& object, HUDController& hud,
                                void (HUDController::*press)()) {
    auto* button = object.AddComponent<Engine::UI::Button>();
    button->onClick().Subscribe([target = Engine::Ref<HUDController>(&hud), press] {
        if (HUDController* h = target.Get()) (h->*press)();
    });
    return button;
}

// One button: the booster's picture to press, the purchase badge, the count badge and the glow.
UIBoosterElement& AddButton(HUDController& hud, Engine::Transform& canvas, const ButtonSpec& spec) {
    // The type's name serves four uses below: the object's name, the picture's sprite, the
    // demonstration's counterpart in the popup and the key of the localized label. Changing what
    // ToString gives changes them together.
    const std::string name = ToString(spec.type);
    Engine::GameObject* root = Engine::GameObject::Create("Booster" + name, &canvas);
    PlaceInRow(root->transform(), spec.left, kButtonWidth);
    auto* element = root->AddComponent<UIBoosterElement>();
    element->boosterType = spec.type;
    // The glow fills the whole root, name included, and starts hidden. Its panel is no raycast
    // target, so it does not take presses meant for the button.
    Engine::GameObject* glow = Engine::GameObject::Create("Highlight", &root->transform());
    PopupTemplates::Fill(glow->transform());
    PopupTemplates::AddPanel(*glow, "booster_glow")->SetRaycastTarget(false);
    glow->SetActive(false);
    element->highlight = glow;
    Engine::GameObject* button = Engine::GameObject::Create("Button", &root->transform());
    PopupTemplates::Place(button->transform(), {0, 0}, {1, kNameBottom});
    PopupTemplates::AddPanel(*button, "booster_" + name);
    PressButton(*button, hud, spec.press);
    element->boosterButton = button;
    // The purchase badge and the count badge share one corner, the right 40% and lower 40% of the
    // button, so they are meant as alternatives. Neither is hidden here; the element gets both to
    // switch between them.
    Engine::GameObject* plus = Engine::GameObject::Create("Plus", &button->transform());
    PopupTemplates::Place(plus->transform(), {0.6f, 0}, {1, 0.4f});
    PopupTemplates::AddPanel(*plus, "booster_plus")->SetRaycastTarget(false);
    element->goPlus = plus;
    Engine::GameObject* counter = Engine::GameObject::Create("Counter", &button->transform());
    PopupTemplates::Place(counter->transform(), {0.6f, 0}, {1, 0.4f});
    PopupTemplates::AddPanel(*counter, "booster_counter")->SetRaycastTarget(false);
    element->goCounter = counter;
    element->countTextElement =
        PopupTemplates::Style(*PopupTemplates::AddLabel(*counter, "Count"), kCountFontSize);
    PopupTemplates::Fill(element->countTextElement->transform());
    // The booster's name over its picture, and in the picture's place while it is locked, a lock that says
    // so.
    PopupTemplates::Place(
        PopupTemplates::Style(*PopupTemplates::AddLocalizedLabel(*root, "Name", name), kNameFontSize)
            ->transform(),
        {0, kNameBottom}, {1, 1});
    // The lock covers exactly the button's area but hangs on the root, beside the button, so
    // hiding the button does not hide the lock. It starts hidden, and its panel does not take
    // raycasts.
    Engine::GameObject* lock = Engine::GameObject::Create("Lock", &root->transform());
    PopupTemplates::Place(lock->transform(), {0, 0}, {1, kNameBottom});
    PopupTemplates::AddPanel(*lock, "booster_lock")->SetRaycastTarget(false);
    PopupTemplates::Fill(
        PopupTemplates::Style(*PopupTemplates::AddLocalizedLabel(*lock, "Label", "LevelHud.Locked"),
                              kNameFontSize)
            ->transform());
    lock->SetActive(false);
    element->lockMark = lock;
    return *element;
}

// The buy popup's picture slides in from above.
constexpr float kPictureSlide = 600;
constexpr float kPictureSlideSeconds = 0.3f;

void AddBuyPopup(HUDController& hud) {
    // A booster's demonstration: a panel of its name until the animations exist.
    for (const ButtonSpec& button : kButtons) {
        // Built the same way as the names put in popup._boosterAnimations below; the two must
        // match for the popup's names to lead to these templates.
        const std::string demonstration =
            std::string(UIBuyBoosterPopup::kDemonstrationPrefix) + ToString(button.type);
        // A template already registered under the name is kept, which also makes a second build of
        // the HUD harmless here. The lambda copies the name because it runs after the loop's
        // string is gone.
        if (!Engine::Templates::Has(demonstration))
            Engine::Templates::Register(demonstration, [demonstration](Engine::GameObject& root) {
                PopupTemplates::Fill(root.transform());
                PopupTemplates::AddPanel(root, demonstration)->SetRaycastTarget(false);
            });
    }
    hud.popups.Add<UIBuyBoosterPopup>(UIBuyBoosterPopup::kWindowName, [](Engine::GameObject& root,
                                                                         UIBuyBoosterPopup& popup) {
        PopupTemplates::Dress(root, popup, UIBuyBoosterPopup::kWindowName);
        popup.title = PopupTemplates::Style(*PopupTemplates::AddLabel(root, "Title"), kTextFontSize);
        Engine::GameObject* image = Engine::GameObject::Create("Booster", &root.transform());
        popup.boosterImage = image->AddComponent<Engine::UI::Image>();
        // The two lists grow in step, so one index means the same booster in both: index 1 is
        // DragonsBreath's sprite and its demonstration.
        for (const ButtonSpec& button : kButtons) {
            popup.boosterSprites.emplace_back(ToString(button.type));
            popup._boosterAnimations.push_back(std::string(UIBuyBoosterPopup::kDemonstrationPrefix) +
                                               ToString(button.type));
        }
        popup._boosterAnimParent = Engine::GameObject::Create("Demonstration", &root.transform());
        popup.description =
            PopupTemplates::Style(*PopupTemplates::AddLabel(root, "Description"), kTextFontSize);
        // The balance right after its words, right of the picture; the price on the buy button, right after
        // its words.
        Engine::GameObject& coinsRow = PopupTemplates::AddLabel(root, "CoinsRow")->gameObject();
        // Kept in a local for its placement after the layout; the popup itself needs only the
        // coins label, whose text changes.
        Engine::UI::Text* balance =
            PopupTemplates::AddLocalizedLabel(coinsRow, "Word", "BuyBoosterPopup.Balance");
        popup.coins = PopupTemplates::Style(*PopupTemplates::AddLabel(coinsRow, "Coins"), kTextFontSize);
        Engine::UI::Button* buy = PopupTemplates::AddButton(root, popup, "Buy", [](UIBaseWindow& window) {
            static_cast<UIBuyBoosterPopup&>(window).BuyBooster();
        });
        Engine::UI::Text* buyWord =
            PopupTemplates::AddLocalizedLabel(buy->gameObject(), "Label", "BuyBoosterPopup.Buy");
        popup.coast = PopupTemplates::AddLabel(buy->gameObject(), "Price");
        PopupTemplates::AddCloseButton(root, popup,
                                       [](UIBaseWindow& window) { window.CloseWindowByButton(); });
        PopupTemplates::LayOutWindow(root, "panel_window");
        // These placements come after LayOutWindow so that they have the last word inside the
        // rows. The word is right-aligned up to 0.78 and the number left-aligned from 0.8, so the
        // two stay side by side whatever their lengths; the buy button does the same at 0.6 and
        // 0.63.
        PopupTemplates::Place(
            PopupTemplates::Style(*balance, kTextFontSize, Engine::UI::TextAnchor::MiddleRight)->transform(),
            {0.45f, 0}, {0.78f, 1});
        PopupTemplates::Place(popup.coins->transform(), {0.8f, 0}, {1, 1});
        popup.coins->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        PopupTemplates::Place(buyWord->transform(), {0, 0}, {0.6f, 1});
        buyWord->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
        PopupTemplates::Place(popup.coast->transform(), {0.63f, 0}, {0.95f, 1});
        popup.coast->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        // The tween is set up after the layout because it reads the picture's position as its
        // resting place. A picture resting at y 100 gets 100 as fromPosition and 700 as
        // toPosition.
        auto* slide = image->AddComponent<UITweenMoveAnimation>();
        slide->TargetElement = image;
        slide->duration = kPictureSlideSeconds;
        slide->fromPosition = image->transform().anchoredPosition();
        slide->toPosition = slide->fromPosition + Engine::Vector2{0, kPictureSlide};
        popup.moveAnimation = slide;
    });
}

// The connection-lost popup of the level: its close goes on with the level.
void AddConnectionLostPopup(HUDController& hud) {
    hud.popups.Add<UIConnectionLostPopup>(
        UIConnectionLostPopup::kWindowName, [](Engine::GameObject& root, UIConnectionLostPopup& popup) {
            PopupTemplates::Dress(root, popup, UIConnectionLostPopup::kWindowName);
            // The text is fetched once, when the popup is filled, with the bank's wording of the
            // description.
            PopupTemplates::Style(*PopupTemplates::AddLabel(root, "Description"), kTextFontSize)
                ->SetText(Language::Get("ConnectionLostPopup.Description.Bank", "UI"));
            PopupTemplates::AddButton(root, popup, "OK",
                                      [](UIBaseWindow& window) { window.TryCloseWindowByEscapeButton(); });
            PopupTemplates::LayOutWindow(root, "panel_window");
        });
}

// The coin bank placed in the HUD, hidden until coins are short.
void AddBank(HUDController& hud, Engine::Transform& canvas) {
    // Unlike the popups, the bank is a live object on the canvas from the start. It is reachable
    // both through the HUD and through the static LevelBank, where the bank built last replaces
    // the one before.
    Engine::GameObject* root = Engine::GameObject::Create(UIPackBankPopup::kWindowName, &canvas);
    auto* bank = root->AddComponent<UIPackBankPopup>();
    PopupTemplates::Dress(*root, *bank, UIPackBankPopup::kWindowName);
    UIPackBankPopup::Build(*root, *bank);
    hud.bankPopup = bank;
    UIPackBankPopup::LevelBank() = bank;
}

}  // namespace

void AddBoosters(HUDController& hud, Engine::Transform& canvas) {
    // The buttons are appended, so this is to run once per HUD; a second call would add a second
    // set.
    for (const ButtonSpec& spec : kButtons) hud.boosters.emplace_back(&AddButton(hud, canvas, spec));
    Engine::GameObject* cancel = Engine::GameObject::Create("CancelBooster", &canvas);
    // The cancel button takes the place of the DragonsBreath button, 0.2 to 0.36, and so is hidden
    // until a booster is to be cancelled.
    PlaceInRow(cancel->transform(), kButtons[1].left, kButtonWidth);
    PopupTemplates::AddPanel(*cancel, "booster_cancel");
    PressButton(*cancel, hud, &HUDController::CancelUseBooster);
    cancel->SetActive(false);
    hud.cancelButton = cancel;
    AddBank(hud, canvas);
    AddBuyPopup(hud);
    AddConnectionLostPopup(hud);
}

}  // namespace LevelHud
