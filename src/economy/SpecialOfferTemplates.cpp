/*
 * Builds the offer windows, bank packs, cells and sale notification in code instead of loading
 * them from prefabs. Register files one builder per template name; a builder gets a root object,
 * adds the view component, lays out the children and stores them in the component's fields for the
 * view to fill later. Small helpers make the parts that several templates share, such as labels,
 * badges, timers and buy buttons. Positions are fractions of the parent with y growing upward, so
 * a part at 0.9 is near the top.
 */
#include "economy/SpecialOfferTemplates.h"

#include <string>
#include <vector>

#include "core/helpers/StringExtensions.h"
#include "core/model/BoosterType.h"
#include "economy/UICombinedSpecialOfferPopup.h"
#include "economy/UISaleNotification.h"
#include "economy/UISpecialOfferPopup.h"
#include "economy/UISpecialOfferReward.h"
#include "economy/UISpecialPack.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/SlotIcon.h"
#include "ui/UIAdvancedLayoutGroup.h"
#include "ui/UIElementPlacement.h"
#include "ui/UIUpdater.h"

namespace SpecialOfferTemplates {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using PopupTemplates::Place;

constexpr const char* kPanel = "panel_window";
constexpr const char* kButtonSprite = "Button";
constexpr const char* kBadgeSprite = "booster_counter";
constexpr const char* kPlusSprite = "booster_plus";
// A popup over the bank, in canvas units.
constexpr float kPopupWidth = 940;
constexpr float kPopupHeight = 1240;

// A child filling the fractions `min` to `max` of the parent.
GameObject& Part(GameObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    // Creating the child under the parent's transform is what makes the fractions count from that
    // parent, so nested parts move and scale with it.
    GameObject* object = GameObject::Create(name, &parent.transform());
    Place(object->transform(), min, max);
    return *object;
}

// A caller that needs another alignment styles the returned label again and repeats the font size,
// since this call passes none.
Engine::UI::Text* Label(GameObject& parent, const std::string& name, Vector2 min, Vector2 max, int font) {
    Engine::UI::Text* label = PopupTemplates::AddLabel(parent, name);
    Place(label->transform(), min, max);
    return PopupTemplates::Style(*label, font);
}

// A row of reward cells.
UIAdvancedLayoutGroup* Row(GameObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    return Part(parent, name, min, max).AddComponent<UIAdvancedLayoutGroup>();
}

// `count` positions side by side over the fractions min to max.
UIElementPlacement* Placement(GameObject& parent, Vector2 min, Vector2 max, int count) {
    GameObject& root = Part(parent, "Placement", min, max);
    auto* placement = root.AddComponent<UIElementPlacement>();
    for (int i = 0; i < count; ++i) {
        // The positions split the width evenly without gaps: with a count of 4 the share is 0.25
        // and Position1 spans 0.25 to 0.5. A count of 0 makes no positions and never reaches the
        // division.
        const float share = 1.0f / static_cast<float>(count);
        placement->positions.emplace_back(&Part(root, "Position" + std::to_string(i),
                                                {share * static_cast<float>(i), 0},
                                                {share * static_cast<float>(i + 1), 1}));
    }
    return placement;
}

// A button over the fractions with a label filling it.
Engine::UI::Text* BuyButton(GameObject& root, UIBaseWindow& window, Vector2 min, Vector2 max,
                            std::function<void(UIBaseWindow&)> onClick) {
    // The label is returned rather than the button because callers keep it as a text to fill: the
    // button caption in a popup, the price in a bank pack.
    Engine::UI::Button* button = PopupTemplates::AddButton(root, window, "Buy", std::move(onClick));
    Place(button->transform(), min, max);
    PopupTemplates::AddPanel(button->gameObject(), kButtonSprite);
    Engine::UI::Text* label = PopupTemplates::AddLabel(button->gameObject(), "Label");
    PopupTemplates::Fill(label->transform());
    return PopupTemplates::Style(*label, 48);
}

// The cast is unchecked, so this handler belongs only on windows derived from
// UIBaseSpecialOfferPopup.
void Buy(UIBaseWindow& window) {
    static_cast<UIBaseSpecialOfferPopup&>(window).OnBuyButtonClick();
}

// A popup's frame: the panel in the middle of the screen, the title and the close button.
void PopupFrame(GameObject& root, UIBaseSpecialOfferPopup& popup, const std::string& name) {
    PopupTemplates::Dress(root, popup, name);
    // Both anchors are the screen's centre, so the offsets alone give the size: x from -470 to 470
    // and y from -620 to 620.
    Place(root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-kPopupWidth / 2, -kPopupHeight / 2},
          {kPopupWidth / 2, kPopupHeight / 2});
    PopupTemplates::AddPanel(root, kPanel);
    popup._titleTextElement = Label(root, "Title", {0.05f, 0.88f}, {0.95f, 0.97f}, 64);
    Engine::UI::Button* close = PopupTemplates::AddCloseButton(
        root, popup, [](UIBaseWindow& window) { window.CloseWindowByButton(); });
    // The button takes the bottom middle up to 0.1, which is why the popups start their own
    // content at 0.1 or higher.
    Place(close->transform(), {0.3f, 0.02f}, {0.7f, 0.1f});
    PopupTemplates::DressRow(close->gameObject());
}

// The percent badge: its root and its text (at the badge's right end, beside what follows it).
Engine::UI::Text* PercentBadge(GameObject& root, Engine::Ref<GameObject>& badge, Vector2 min, Vector2 max,
                               Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter) {
    // The text is a child of the badge object, so hiding what `badge` refers to hides the picture
    // and the number together.
    GameObject& object = Part(root, "Percent", min, max);
    PopupTemplates::AddPanel(object, kBadgeSprite)->SetRaycastTarget(false);
    badge = &object;
    return PopupTemplates::Style(*Label(object, "Text", {0, 0}, {1, 1}, 44), 44, alignment);
}

// The timer: its object, the updater on the pack and the text.
Engine::UI::Text* Timer(GameObject& root, Engine::Ref<GameObject>& element, Engine::Ref<UIUpdater>& updater,
                        Vector2 min, Vector2 max) {
    GameObject& object = Part(root, "Timer", min, max);
    element = &object;
    // The updater sits on the root and not on the timer object, so hiding the timer does not
    // deactivate the object that carries the updater.
    updater = root.AddComponent<UIUpdater>();
    return Label(object, "Text", {0, 0}, {1, 1}, 44);
}

// The part common to the plain popup and the coins pack. It leaves the heights between 0.36 and
// 0.76 empty, where each caller puts its own rewards.
void BuildSpecialOfferPopup(UISpecialOfferPopup& popup, GameObject& root, const std::string& name) {
    using Engine::UI::TextAnchor;
    PopupFrame(root, popup, name);
    popup._descriptionTextElement = Label(root, "Description", {0.05f, 0.76f}, {0.95f, 0.87f}, 44);
    // Each number shows beside a word: the percent beside its text, the countdown after them, the prices
    // over the buy button.
    popup._percentTextElement1 =
        PercentBadge(root, popup._percentRoot, {0.26f, 0.28f}, {0.46f, 0.36f}, TextAnchor::MiddleRight);
    // The badge's number ends at 0.46 aligned right and this text starts at 0.47 aligned left, so
    // the two read as one phrase whatever their lengths.
    popup._percentTextElement2 = PopupTemplates::Style(
        *Label(root, "PercentText", {0.47f, 0.28f}, {0.6f, 0.36f}, 40), 40, TextAnchor::MiddleLeft);
    popup._timerTextElement =
        Timer(root, popup._timerElement, popup._timerUpdater, {0.6f, 0.28f}, {0.9f, 0.36f});
    // Timer styles its text without an alignment, so it is styled again to start right after the
    // percent text, which ends at 0.6.
    PopupTemplates::Style(*popup._timerTextElement, 44, TextAnchor::MiddleLeft);
    // The old price has an object of its own around the text, kept in _oldPriceElement, so it can
    // be switched without touching the new price. Aligned right up to 0.49, it meets the new
    // price, aligned left from 0.51, above the middle of the buy button.
    GameObject& oldPrice = Part(root, "OldPrice", {0.05f, 0.17f}, {0.49f, 0.23f});
    popup._oldPriceElement = &oldPrice;
    popup._oldPriceTextElement =
        PopupTemplates::Style(*Label(oldPrice, "Text", {0, 0}, {1, 1}, 44), 44, TextAnchor::MiddleRight);
    popup._newPriceTextElement = PopupTemplates::Style(
        *Label(root, "NewPrice", {0.51f, 0.17f}, {0.95f, 0.23f}, 52), 52, TextAnchor::MiddleLeft);
    popup._buttonTextElement = BuyButton(root, popup, {0.3f, 0.1f}, {0.7f, 0.16f}, Buy);
}

void BuildPopup(GameObject& root) {
    auto* popup = root.AddComponent<UISpecialOfferPopup>();
    BuildSpecialOfferPopup(*popup, root, kSpecialOfferPopup);
    // The row lies between the percent line, which ends at 0.36, and the description, which starts
    // at 0.76.
    popup->_rewardsLayourGroup = Row(root, "Rewards", {0.05f, 0.4f}, {0.95f, 0.72f});
}

void BuildCoinsPack(GameObject& root) {
    auto* popup = root.AddComponent<UICoinsPackSpecialOffer>();
    BuildSpecialOfferPopup(*popup, root, kCoinsPack);
    // Four positions share 0.9 of the popup's width, so each is 0.225 of 940, about 211 units
    // wide.
    popup->_rewardElementsPlacement = Placement(root, {0.05f, 0.38f}, {0.95f, 0.64f}, 4);
    auto& coins = Part(root, "Coins", {0.25f, 0.66f}, {0.75f, 0.75f});  // under the description
    PopupTemplates::AddPanel(Part(coins, "Icon", {0, 0}, {0.3f, 1}), HudParts::kCoinsIcon)
        ->SetRaycastTarget(false);
    popup->_coinsTextElement = Label(coins, "Text", {0.3f, 0}, {1, 1}, 56);
}

// A pack on the bank's pages: its rect is the bank's to place.
void BuildPackParts(UISpecialPack& pack, GameObject& root, const std::string& name) {
    // Lays out what the plain pack and the offer pack have in common. The area right of 0.62 and
    // above the buy button stays free, because BuildOfferPack puts the old price, badge, timer and
    // banners there.
    PopupTemplates::Dress(root, pack, name);
    PopupTemplates::Fill(root.transform());
    PopupTemplates::AddPanel(root, kPanel);
    pack._titleTextElement = Label(root, "Title", {0.04f, 0.78f}, {0.6f, 0.96f}, 48);
    GameObject& coins = Part(root, "Coins", {0.04f, 0.5f}, {0.42f, 0.76f});
    PopupTemplates::AddPanel(Part(coins, "Icon", {0, 0}, {0.35f, 1}), HudParts::kCoinsIcon)
        ->SetRaycastTarget(false);
    pack._coinsTextElement = Label(coins, "Text", {0.35f, 0}, {1, 1}, 56);
    // The pack keeps the two rows as objects, not as layout groups, so code that needs the group
    // has to get the component from them.
    pack.root_boosters = &Row(root, "Boosters", {0.04f, 0.26f}, {0.62f, 0.5f})->gameObject();
    pack.root_time = &Row(root, "Time", {0.04f, 0.03f}, {0.62f, 0.26f})->gameObject();
    // The pictures stand side by side with a gap of 0.01: the first spans 0.44 to 0.52, the second
    // 0.53 to 0.61. A third at this step would run into the offer pack's banners, which start at
    // 0.62.
    for (int i = 0; i < 2; ++i) {
        GameObject& picture =
            Part(root, "Picture" + std::to_string(i), {0.44f + 0.09f * static_cast<float>(i), 0.52f},
                 {0.52f + 0.09f * static_cast<float>(i), 0.76f});
        auto* image = PopupTemplates::AddPanel(picture, "");
        image->SetRaycastTarget(false);
        picture.SetActive(false);  // until the settings give it a picture
        pack.additionalImages.emplace_back(image);
    }
    // The buy button's label doubles as the new price, so a bank pack has no separate caption.
    pack._newPriceTextElement = BuyButton(root, pack, {0.66f, 0.08f}, {0.96f, 0.36f}, Buy);
}

void BuildSpecialPack(GameObject& root) {
    BuildPackParts(*root.AddComponent<UISpecialPack>(), root, kSpecialPack);
}

void BuildOfferPack(GameObject& root) {
    auto* pack = root.AddComponent<UISpecialOfferPack>();
    // Has to come before the icon lookup further down, which finds "Coins/Icon" among the children
    // made here.
    BuildPackParts(*pack, root, kOfferPack);
    pack->_oldPriceTextElement = Label(root, "OldPrice", {0.66f, 0.38f}, {0.96f, 0.52f}, 40);
    pack->_percentTextElement1 = PercentBadge(root, pack->_percentRoot, {0.8f, 0.56f}, {0.96f, 0.94f});
    pack->_timerTextElement =
        Timer(root, pack->_timerElement, pack->_timerUpdater, {0.6f, 0.8f}, {0.8f, 0.96f});
    // Banner 0 is never shown: "promobanner" 0 means none.
    const std::pair<const char*, const char*> banners[] = {{"BannerNone", ""},
                                                           {"BannerBestValue", "Offers.Banner.BestValue"},
                                                           {"BannerPopular", "Offers.Banner.Popular"}};
    // The place in _promoBanner is the banner's number, 1 for best value and 2 for popular, so the
    // order of the table matters and the empty entry 0 keeps the others in step.
    for (const auto& [name, key] : banners) {
        GameObject& object = Part(root, name, {0.62f, 0.56f}, {0.8f, 0.76f});
        // Tests the key's first character: an empty key leaves a bare object without panel or
        // text.
        if (*key) {
            PopupTemplates::AddPanel(object, kButtonSprite)->SetRaycastTarget(false);
            auto* text = PopupTemplates::AddLocalizedLabel(object, "Text", key, "SpecialOffers");
            PopupTemplates::Fill(text->transform());
            PopupTemplates::Style(*text, 32);
        }
        // The banners share one rectangle, so they start hidden; two active ones would cover each
        // other.
        object.SetActive(false);
        pack->_promoBanner.emplace_back(&object);
    }
    // The coins icon draws the eye to the pack.
    auto* icon = root.transform()
                     .Find("Coins/Icon")
                     ->gameObject()
                     .AddComponent<Norvanes::InterfaceAnimations::SlotIcon>();
    // The image is the panel that BuildPackParts put on this object. The lookup above goes by the
    // names "Coins" and "Icon" and its result is used unchecked, so renaming either there means
    // changing the path here.
    icon->_image = icon->GetComponent<Engine::UI::Image>();
    icon->_animationType = Norvanes::InterfaceAnimations::SlotAnimationTypes::Scale;
    pack->_slotIcon = icon;
}

void BuildCombinedPopup(GameObject& root) {
    auto* popup = root.AddComponent<UICombinedSpecialOfferPopup>();
    PopupFrame(root, *popup, kCombinedPopup);
    popup->_descriptionTextElement = Label(root, "Description", {0.05f, 0.78f}, {0.95f, 0.87f}, 44);
    // This popup has no buy button or price of its own, since its mini packs are bought one by
    // one. The three positions share 0.92 of the width, about 0.307 each, and each is meant for
    // one mini pack cell.
    popup->_childOffersPlacement = Placement(root, {0.04f, 0.12f}, {0.96f, 0.76f}, 3);
}

// The root's rectangle is not set here, so whoever places the cell decides its size, and the
// fractions below follow it.
void BuildMiniPackCell(GameObject& root) {
    auto* cell = root.AddComponent<UISpecialOfferElement>();
    // The panel is a child inset by 0.03 at each side, so cells set side by side keep a visible
    // gap.
    PopupTemplates::AddPanel(Part(root, "Panel", {0.03f, 0}, {0.97f, 1}), kButtonSprite)
        ->SetRaycastTarget(false);
    cell->_percentTextElement2 = Label(root, "PercentText", {0.05f, 0.88f}, {0.95f, 0.97f}, 36);
    cell->_percentTextElement1 = Label(root, "Percent", {0.05f, 0.78f}, {0.95f, 0.88f}, 48);
    GameObject& coins = Part(root, "Coins", {0.05f, 0.66f}, {0.95f, 0.76f});
    PopupTemplates::AddPanel(Part(coins, "Icon", {0, 0}, {0.3f, 1}), HudParts::kCoinsIcon)
        ->SetRaycastTarget(false);
    cell->_coinsTextElement = Label(coins, "Text", {0.3f, 0}, {1, 1}, 44);
    cell->_layourGroup = Row(root, "Rewards", {0.05f, 0.36f}, {0.95f, 0.64f});
    cell->_oldPriceTextElement = Label(root, "OldPrice", {0.05f, 0.26f}, {0.95f, 0.34f}, 36);
    // Made without PopupTemplates::AddButton, whose handlers receive a window; here the click goes
    // to the cell itself.
    auto* button = GameObject::Create("Buy", &root.transform())->AddComponent<Engine::UI::Button>();
    Place(button->transform(), {0.08f, 0.05f}, {0.92f, 0.22f});
    PopupTemplates::AddPanel(button->gameObject(), kButtonSprite);
    // The handler keeps a Ref and resolves it at each click, so a click after the cell is gone
    // does nothing. A captured raw pointer would dangle in that case.
    button->onClick().Subscribe([target = Engine::Ref<UISpecialOfferElement>(cell)] {
        if (UISpecialOfferElement* open = target.Get()) open->OnBuyButtonClick();
    });
    cell->_newPriceTextElement = Label(button->gameObject(), "Label", {0, 0}, {1, 1}, 40);
}

// What a reward cell shows under its picture.
enum class CellText { Amount, Time, None };

// A reward cell: the picture over its upper part, the amount (or the time) below.
void RegisterRewardCell(const std::string& name, const std::string& sprite, CellText text) {
    const std::string templateName = kRewardCellPrefix + name;
    // A template already registered under the name stays, so calling Register twice does not add
    // the cell again.
    if (Engine::Templates::Has(templateName)) return;
    // Sprite and text kind are captured by value, because the builder outlives this call and its
    // reference parameters.
    Engine::Templates::Register(templateName, [sprite, text](GameObject& root) {
        // A time cell gets the lives reward component in place of the plain one. Both are held
        // through the base type, so the picture and the label are set up by the same code.
        UISpecialOfferReward* cell = text == CellText::Time ? root.AddComponent<UISpecialOfferLivesReward>()
                                                            : root.AddComponent<UISpecialOfferReward>();
        PopupTemplates::AddPanel(Part(root, "Icon", {0.15f, 0.3f}, {0.85f, 1}), sprite)
            ->SetRaycastTarget(false);
        // With None no label is made and _rewardTextElement is left unset.
        if (text != CellText::None) cell->_rewardTextElement = Label(root, "Amount", {0, 0}, {1, 0.3f}, 36);
    });
}

void BuildSaleNotification(GameObject& root) {
    auto* element = root.AddComponent<UISaleNotificationElement>();
    // At the screen's left edge, halfway up, clear of the HUD's rows.
    Place(root.transform(), {0, 0.5f}, {0, 0.5f}, {HudParts::kMargin, -HudParts::kButton / 2},
          {HudParts::kMargin + HudParts::kButton, HudParts::kButton / 2});
    // The button is the root itself, so the whole square takes clicks, not only the part under a
    // label.
    auto* button = root.AddComponent<Engine::UI::Button>();
    // Unlike the decorative panels elsewhere, this one keeps its raycast target, as the click has
    // to land on it.
    PopupTemplates::AddPanel(root, kBadgeSprite);
    button->onClick().Subscribe([target = Engine::Ref<UISaleNotificationElement>(element)] {
        if (UISaleNotificationElement* open = target.Get()) open->OnIconClick();
    });
    auto* sale = PopupTemplates::AddLocalizedLabel(root, "Sale", "Offers.Sale", "SpecialOffers");
    // The word takes the upper half from 0.5 to 0.9 and the percent the lower from 0.1 to 0.5, so
    // they touch without overlapping.
    Place(sale->transform(), {0, 0.5f}, {1, 0.9f});
    PopupTemplates::Style(*sale, 24);
    element->_percentTextElement = Label(root, "Percent", {0, 0.1f}, {1, 0.5f}, 40);
}

}  // namespace

// Has to run before an offer's pack is asked for: SpecialOfferSO logs an error and gives no pack
// when its template name is unknown.
void Register() {
    const std::vector<std::pair<const char*, Engine::Templates::Builder>> packs{
        {kSpecialOfferPopup, BuildPopup},          {kCoinsPack, BuildCoinsPack},
        {kSpecialPack, BuildSpecialPack},          {kOfferPack, BuildOfferPack},
        {kCombinedPopup, BuildCombinedPopup},      {kMiniPackCell, BuildMiniPackCell},
        {kSaleNotification, BuildSaleNotification}};
    // Names already taken are skipped, so a template registered earlier wins over the builder
    // here.
    for (const auto& [name, build] : packs)
        if (!Engine::Templates::Has(name)) Engine::Templates::Register(name, build);
    RegisterRewardCell("coins", HudParts::kCoinsIcon, CellText::Amount);
    // The cell's name is in lower case while the sprite keeps the spelling of ToString: a booster
    // spelled "WindFlow" gives the cell "booster_windflow" with the sprite "booster_WindFlow". A
    // new booster needs an entry in this list to get a cell.
    for (const BoosterType booster :
         {BoosterType::NorvanesBolt, BoosterType::DragonsBreath, BoosterType::WindFlow})
        RegisterRewardCell("booster_" + StringExtensions::ToLowerAscii(ToString(booster)),
                           std::string("booster_") + ToString(booster), CellText::Amount);
    RegisterRewardCell("lives_refill", HudParts::kHeartsIcon, CellText::Amount);
    RegisterRewardCell("oneliverefill", HudParts::kHeartsIcon, CellText::Amount);
    // The hearts cells share one picture and differ in the text: the refills above show an amount,
    // this one and the next show a time.
    RegisterRewardCell("unlimitedlives", HudParts::kHeartsIcon, CellText::Time);
    RegisterRewardCell(UISpecialPack::kTimeCell, HudParts::kHeartsIcon, CellText::Time);
    // The plus cell is a picture alone, so it can stand between other cells of a row without a
    // number under it.
    RegisterRewardCell("plus", kPlusSprite, CellText::None);
}

}  // namespace SpecialOfferTemplates
