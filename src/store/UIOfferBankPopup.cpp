/*
 * Builds and runs a bank whose pages lie side by side in one strip: three offer holders, then the
 * pack cards, then the coins cards. Build makes the parts and hands pages and markers to the
 * UIScrollRectBank, which does the paging. At each opening OpenInit lets the offers deliver their
 * packs through AddPack, fills the two card containers and only then sets up the scroll view.
 * UpdateTabs derives the visible tabs from the scroll view's size and the number of pack cards,
 * and the Show methods rely on the page order.
 */
#include "store/UIOfferBankPopup.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "store/BankLayout.h"
#include "store/UIProduct.h"
#include "store/UIScrollRectBank.h"
#include "ui/PopupTemplates.h"

namespace {

using PopupTemplates::Place;

using namespace BankLayout;

// The tab row with its markers, the offers' page holders, and a page's size.
constexpr float kTabRow = 110;
constexpr float kMarkerHeight = 12;
constexpr int kOfferPages = 3;
constexpr float kPageWidth = kWidth - 2 * kMargin;
// What is left of the window's height after two margins, the title, tabs, markers, the button row
// and three gaps: under the title, under the markers and above the close button. A row added to
// Build must be subtracted here too.
constexpr float kPageHeight =
    kHeight - 2 * kMargin - kTitleRow - kTabRow - kMarkerHeight - kButtonRow - 3 * kGap;

// A page of the strip, as tall and wide as the view; the strip's layout sets it side by side.
Engine::GameObject* AddPage(Engine::Transform& strip, const std::string& name) {
    Engine::GameObject* page = Engine::GameObject::Create(name, &strip);
    Place(page->transform(), {0, 1}, {0, 1}, {0, -kPageHeight}, {kPageWidth, 0});
    return page;
}

}  // namespace

void UIOfferBankPopup::Build(Engine::GameObject& root, UIOfferBankPopup& bank) {
    Engine::Transform& t = root.transform();
    BuildFrame(root, kWindowName);

    // The tab buttons in page order, each over its marker; the markers are listed coins, packs, offers.
    const float tabsTop = kMargin + kTitleRow + kGap;
    // Three tabs and the two gaps between them fill exactly one page width.
    const float tabWidth = (kPageWidth - 2 * kGap) / 3;
    // Each row ties a button to the method it calls and to the bank's field that keeps it, so the
    // loop below serves all three.
    const struct {
        const char* name;
        const char* key;
        void (UIOfferBankPopup::*show)();
        Engine::Ref<Engine::GameObject> UIOfferBankPopup::*button;
    } tabs[] = {
        {"OffersTab", "OfferBankPopup.Offers", &UIOfferBankPopup::ShowOffers,
         &UIOfferBankPopup::offersTabButton},
        {"PacksTab", "OfferBankPopup.Packs", &UIOfferBankPopup::ShowPacks, &UIOfferBankPopup::packsTabButton},
        {"CoinsTab", "OfferBankPopup.Coins", &UIOfferBankPopup::ShowCoins,
         &UIOfferBankPopup::coinsTabButton}};
    std::array<Engine::UI::Image*, 3> markers{};
    for (int i = 0; i < 3; ++i) {
        const float left = kMargin + static_cast<float>(i) * (tabWidth + kGap);
        // Copied out of the table because the button's callback outlives this local array.
        const auto show = tabs[i].show;
        Engine::UI::Button* button = PopupTemplates::AddLabelledButton(
            root, bank, tabs[i].name, tabs[i].key,
            [show](UIBaseWindow& window) { (static_cast<UIOfferBankPopup&>(window).*show)(); });
        Place(button->transform(), {0, 1}, {0, 1}, {left, -tabsTop - kTabRow}, {left + tabWidth, -tabsTop});
        PopupTemplates::DressRow(button->gameObject());
        Engine::GameObject* marker = Engine::GameObject::Create("Marker", &button->transform());
        Place(marker->transform(), {0, 0}, {1, 0}, {0, -kMarkerHeight}, {0, 0});
        markers[i] = marker->AddComponent<Engine::UI::Image>();
        bank.*(tabs[i].button) = &button->gameObject();
    }

    // The pages side by side in a strip that moves inside its clipping view.
    const float viewTop = tabsTop + kTabRow + kMarkerHeight + kGap;
    Engine::GameObject* view = Engine::GameObject::Create("View", &t);
    Place(view->transform(), {0, 1}, {0, 1}, {kMargin, -viewTop - kPageHeight},
          {kMargin + kPageWidth, -viewTop});
    auto* clip = view->AddComponent<Engine::UI::ScrollRect>();
    // Scrolling by the ScrollRect itself is off on both axes; the UIScrollRectBank on the strip is
    // left to do the moving.
    clip->SetHorizontal(false);
    clip->SetVertical(false);
    Engine::GameObject* strip = Engine::GameObject::Create("Pages", &view->transform());
    PopupTemplates::Fill(strip->transform());
    strip->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color{0, 0, 0, 0});
    strip->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    auto* scroll = strip->AddComponent<UIScrollRectBank>();
    scroll->bank = &bank;
    scroll->content = strip;
    for (int i = 1; i <= kOfferPages; ++i) {
        Engine::GameObject* holder = AddPage(strip->transform(), "Offers_" + std::to_string(i));
        // Holders start inactive, the state to which RemovePack returns a pack's parent.
        holder->SetActive(false);
        scroll->pages.emplace_back(holder);
    }
    Engine::GameObject* packs = AddPage(strip->transform(), "packs");
    bank.packsContainer = packs->AddComponent<UIPacksContainer>();
    bank.packsContainer->elementsRoot = packs;
    // The order of these additions matters: the holders take indexes 0 to 2, the packs 3 and the
    // coins 4, which is why ShowPacks asks for the second from the end and ShowCoins for the last.
    scroll->pages.emplace_back(packs);
    // Named as the product file names the first page's coins container.
    Engine::GameObject* coins = AddPage(strip->transform(), "coins");
    bank.productsContainer = coins->AddComponent<UIProductsContainer>();
    bank.productsContainer->elementsRoot = coins;
    bank.productsContainer->group = coins->AddComponent<Engine::UI::CanvasGroup>();
    scroll->pages.emplace_back(coins);
    scroll->emptyPage = coins;
    // Reversed from the buttons' order, so index 0 is coins, 1 packs and 2 offers; UpdateTabs uses
    // these indexes.
    scroll->tabs = {markers[2], markers[1], markers[0]};
    bank.scrollRect = scroll;

    Engine::UI::Button* close = PopupTemplates::AddCloseButton(
        root, bank, [](UIBaseWindow& window) { static_cast<UIOfferBankPopup&>(window).CloseWindow(); });
    Place(close->transform(), {0.5f, 0}, {0.5f, 0}, {-kPageWidth / 4, kMargin},
          {kPageWidth / 4, kMargin + kButtonRow});
    PopupTemplates::DressRow(close->gameObject());
}

void UIOfferBankPopup::OpenInit() {
    // The hook may be empty, and then the bank opens with its cards alone. Otherwise the packs
    // come back through AddPack during this call, before the scroll view is set up below.
    if (OffersHook().initBankOffers) OffersHook().initBankOffers(*this, Location());
    if (productsContainer) {
        // Cards are made first and laid out second, since the layout works on the cards the
        // container holds.
        productsContainer->UpdateContainer(0);
        LayOutBankCards(productsContainer->transform(), kPageWidth);
    }
    if (packsContainer) {
        packsContainer->UpdateContainer(0);
        LayOutBankCards(packsContainer->transform(), kPageWidth);
    }
    if (scrollRect) scrollRect->Init();
}

void UIOfferBankPopup::AddPack(UIBankPack& pack) {
    UIBankPopup::AddPack(pack);
    if (!scrollRect) return;
    scrollRect->AddTab(pack.transform());
    // Filling comes last, so the pack ends up stretched over its parent whatever AddTab did to its
    // transform.
    PopupTemplates::Fill(pack.transform());
}

void UIOfferBankPopup::RemovePack(UIBankPack& pack) {
    // The pack is not destroyed here; switching off its parent takes it out of sight, and Init
    // then lets the scroll view start over from the changed pages.
    if (Engine::Transform* parent = pack.transform().parent()) parent->gameObject().SetActive(false);
    if (scrollRect) scrollRect->Init();
}

bool UIOfferBankPopup::HasPacks() const {
    return packsContainer && packsContainer->Count() > 0;
}

void UIOfferBankPopup::UpdateTabs() {
    if (!scrollRect) return;
    const int a = scrollRect->GetSize();
    const int b = packsContainer ? packsContainer->Count() : 0;
    // The coins page, and the packs page when it has cards, are not offers, so offers exist only
    // beyond those. With pack cards and a size of 3, 2 < 3 shows the offers tab; with a size of 2
    // only packs and coins remain. Without pack cards a size of 1 shows no tab at all, as there is
    // nothing to switch to.
    const bool offers = (b > 0 ? 2 : 1) < a;
    const bool packs = b > 0;
    const bool coins = a > 1;
    if (offersTabButton) offersTabButton->SetActive(offers);
    if (packsTabButton) packsTabButton->SetActive(packs);
    if (coinsTabButton) coinsTabButton->SetActive(coins);
    auto& active = scrollRect->activeTabs;
    active.clear();
    const auto add = [&](bool shown, std::size_t tab) {
        // A tab index beyond the marker list is skipped, so a scroll view with fewer markers does
        // no harm.
        if (shown && tab < scrollRect->tabs.size()) active.push_back(scrollRect->tabs[tab]);
    };
    add(offers, 2);
    add(packs, 1);
    add(coins, 0);
}

void UIOfferBankPopup::ShowOffers() {
    if (scrollRect) scrollRect->SetCurrent(0);
}

void UIOfferBankPopup::ShowPacks() {
    // Counted from the end because the number of offer pages before it can vary.
    if (scrollRect) scrollRect->SetSecondFromEnd(false);
}

void UIOfferBankPopup::ShowCoins() {
    if (scrollRect) scrollRect->SetLast(false);
}
