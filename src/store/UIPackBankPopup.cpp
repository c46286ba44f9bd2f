/*
 * Runs a bank of two pages in one vertical scroll view, with a coins counter above and offer packs
 * placed among the product cards. Opening subscribes to coin changes, collects the offers' packs
 * through AddPack and shows page 0; LookMoreButton switches to page 1. ShowPage moves the kept
 * packs into the page's containers, refreshes the cards, lays everything out and then starts the
 * animations. currentPage is -1 while no page counts as open, and it steers both which page
 * OpenPage closes and whether AddPack places a pack at once. CloseWindow undoes the subscription
 * and destroys the kept packs.
 */
#include "store/UIPackBankPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Core.h"
#include "core/GameController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "store/BankLayout.h"
#include "store/UIProduct.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/UIGameController.h"

namespace {

using PopupTemplates::Place;

using namespace BankLayout;

constexpr float kCoinsRow = 90;
// A gain of this many coins or more counts for the longest time.
constexpr int kCoinsForLongestCount = 50000;

// The containers of each page's layout, from the top; the coins containers are the products' names.
struct PageSpec {
    const char* name;
    // Names that UIBankPack::PageContainer can answer with. ShowPage looks them up among the
    // layout's children, and a pack whose container is not found goes directly onto the layout.
    std::vector<const char*> packs;
    std::vector<const char*> coins;
};
// OpenPage addresses pages 0 and 1 directly, so this list must keep at least two entries. The
// order of names within a page is the order from top to bottom.
const std::vector<PageSpec>& PageSpecs() {
    static const std::vector<PageSpec> pages{{"Page0", {"packs"}, {"coins"}},
                                             {"Page1", {}, {"coins", "boosters"}}};
    return pages;
}

// Null while there is no core, so callers test the result before they use it.
GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

}  // namespace

// Returned by reference so that callers can set the bank as well as read it. It starts empty.
Engine::Ref<UIPackBankPopup>& UIPackBankPopup::LevelBank() {
    static Engine::Ref<UIPackBankPopup> bank;
    return bank;
}

float UIPackBankPopup::CoinsAnimationDuration(int from, int to) {
    const float t = std::clamp(static_cast<float>((to - from) / kCoinsForLongestCount), 0.0f, 1.0f);
    return coinsTextAnimationDurationMin +
           (coinsTextAnimationDurationMax - coinsTextAnimationDurationMin) * t;
}

void UIPackBankPopup::Build(Engine::GameObject& root, UIPackBankPopup& bank) {
    Engine::Transform& t = root.transform();
    BuildFrame(root, kWindowName);

    const float coinsTop = kMargin + kTitleRow + kGap;
    Engine::GameObject* coin = Engine::GameObject::Create("CoinsIcon", &t);
    coin->AddComponent<Engine::UI::Image>()->SetSprite(HudParts::kCoinsIcon);
    Place(coin->transform(), {0.5f, 1}, {0.5f, 1}, {-170, -coinsTop - kCoinsRow}, {-80, -coinsTop});
    bank.coins = PopupTemplates::AddLabel(root, "Coins");
    Place(bank.coins->transform(), {0.5f, 1}, {0.5f, 1}, {-60, -coinsTop - kCoinsRow}, {260, -coinsTop});
    PopupTemplates::Style(*bank.coins, 56, Engine::UI::TextAnchor::MiddleLeft);

    // The pages in a vertical scroll view between the coins row and the buttons.
    Engine::GameObject* view = Engine::GameObject::Create("Scroll", &t);
    // Stretched with the window: the lower offset leaves room for the button row, the upper one
    // for the title and coins rows.
    Place(view->transform(), {0, 0}, {1, 1}, {kMargin, kMargin + kButtonRow + kGap},
          {-kMargin, -coinsTop - kCoinsRow - kGap});
    view->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color{0, 0, 0, 0});
    bank.scroll = view->AddComponent<Engine::UI::ScrollRect>();
    bank.scroll->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::Create("Pages", &view->transform());
    // The height of 1 is only a start; LayOutPage sets the real one when a page is shown.
    Place(content->transform(), {0, 1}, {1, 1}, {0, -1}, {0, 0});
    bank.scroll->SetContent(&content->transform());
    for (const PageSpec& spec : PageSpecs()) {
        Page page;
        page.root = Engine::GameObject::Create(spec.name, &content->transform());
        PopupTemplates::Fill(page.root->transform());
        page.layout = Engine::GameObject::Create("Layout", &page.root->transform());
        PopupTemplates::Fill(page.layout->transform());
        // Pack containers are bare objects found by name, whereas the coins containers below also
        // get a component that makes their cards.
        for (const char* name : spec.packs) Engine::GameObject::Create(name, &page.layout->transform());
        for (const char* name : spec.coins) {
            Engine::GameObject* object = Engine::GameObject::Create(name, &page.layout->transform());
            auto* container = object->AddComponent<UIProductsContainer>();
            container->elementsRoot = object;
            container->group = object->AddComponent<Engine::UI::CanvasGroup>();
            // Invisible until ShowPage raises the alpha, and ClosePage puts it back to 0.
            container->group->SetAlpha(0);
            page.coinsContainer.emplace_back(container);
        }
        page.root->SetActive(false);
        bank.pages.push_back(std::move(page));
    }

    // Two buttons of equal width with one gap between them fill the row inside the margins.
    const float buttonWidth = (kWidth - 2 * kMargin - kGap) / 2;
    Engine::UI::Button* more = PopupTemplates::AddLabelledButton(
        root, bank, "LookMore", "BankPopup.LookMore",
        [](UIBaseWindow& window) { static_cast<UIPackBankPopup&>(window).LookMoreButton(); });
    Place(more->transform(), {0, 0}, {0, 0}, {kMargin, kMargin},
          {kMargin + buttonWidth, kMargin + kButtonRow});
    PopupTemplates::DressRow(more->gameObject());
    bank._lookMoreButton = &more->gameObject();
    Engine::UI::Button* close = PopupTemplates::AddCloseButton(root, bank, [](UIBaseWindow& window) {
        static_cast<UIPackBankPopup&>(window).CloseWindowByButton();
    });
    Place(close->transform(), {1, 0}, {1, 0}, {-kMargin - buttonWidth, kMargin},
          {-kMargin, kMargin + kButtonRow});
    PopupTemplates::DressRow(close->gameObject());
    // The packs over the pages, after the bank's own parts.
    Engine::GameObject* packs = Engine::GameObject::Create("Packs", &t);
    PopupTemplates::Fill(packs->transform());
}

void UIPackBankPopup::OpenWindow(std::function<void()> onClose) {
    OpenWindow();
    if (GameController* game = Game()) SetCoinsValue(game->GetCoins());
    currentPage = -1;
    // Stored for the next close; CloseWindow takes it out before calling it, so one opening calls
    // it at most once.
    OnClose = std::move(onClose);
}

void UIPackBankPopup::OpenInit() {
    // A set unsubscribe_ doubles as the mark of a live subscription, so opening again without a
    // close does not subscribe twice.
    if (GameController* game = Game(); game && !unsubscribe_) {
        const Engine::Subscription subscription = game->OnCurrencyChanged.Subscribe(
            [self = Engine::Ref<UIPackBankPopup>(this)](SoftCurrencyType type, ValueChangedArgs<int> args) {
                if (UIPackBankPopup* bank = self.Get(); bank && type == SoftCurrencyType::Coins)
                    bank->OnCoinsChanged(args.Old, args.New);
            });
        // Keeps the game controller as a plain pointer, which must still be valid when the bank
        // closes.
        unsubscribe_ = [game, subscription] { game->OnCurrencyChanged.Unsubscribe(subscription); };
        SetCoinsValue(game->GetCoins());
    }
    // Children destroyed since the last opening leave empty references, which are dropped before
    // new packs join the list.
    std::erase_if(_childPopups, [](const Engine::Ref<UIBaseWindow>& child) { return !child; });
    // Runs before the page opens: after a close currentPage is -1, so AddPack only collects the
    // packs and OpenPage(0) places them all in one go.
    if (OffersHook().initBankOffers) OffersHook().initBankOffers(*this, Location());
    if (currentPage != 0) OpenPage(0);
    const auto packs = std::count_if(_childPopups.begin(), _childPopups.end(), [](const auto& child) {
        return dynamic_cast<UIBankPack*>(child.Get()) != nullptr;
    });
    Engine::Debug::Log("[x] UIPackBankPopup >> opened: " + std::to_string(packs) + " offer packs on " +
                       std::to_string(pages.size()) + " pages");
}

void UIPackBankPopup::SetCoinsValue(int value) {
    // Remembers the number on the label, which during a count is an intermediate value and not the
    // player's balance.
    m_coins = value;
    if (coins) coins->SetText(UIProductBase::CoinsText(value));
}

void UIPackBankPopup::OnCoinsChanged(int oldValue, int newValue) {
    try {
        // A hidden bank skips the count; the next opening after a close subscribes anew and reads
        // the balance then.
        if (!gameObject().activeInHierarchy()) return;
        coinsTween_.Kill();
        // Starts from the number shown, not from oldValue, so an interrupted count goes on without
        // a jump. If the label has reached 120 on the way from 100 to 200 and the balance becomes
        // 250, it counts from 120 to 250, while the duration is taken from 200 and 250.
        coinsTween_ = Engine::Tweens::Count(m_coins, newValue, CoinsAnimationDuration(oldValue, newValue),
                                            [self = Engine::Ref<UIPackBankPopup>(this)](int value) {
                                                if (UIPackBankPopup* bank = self.Get())
                                                    bank->SetCoinsValue(value);
                                            })
                          .SetEase(Engine::Ease::OutExpo)
                          .SetTarget(this);
    } catch (const std::exception&) {
        // The exception stops here, so a failing counter does not disturb the code that announced
        // the coin change.
        Engine::Debug::LogError("error UIPackBankPopup.OnCoinsChanged !!!");
    }
}

void UIPackBankPopup::CloseWindow() {
    UIBankPopup::CloseWindow();
    UIGameController::ReleaseOpeningGuard();
    if (auto unsubscribe = std::exchange(unsubscribe_, nullptr)) unsubscribe();
    // RemovePack erases from allPacks, so the loop walks a list taken out beforehand; erasing from
    // the list being walked would break the iteration.
    for (const Engine::Ref<UIBankPack>& pack : std::exchange(allPacks, {}))
        if (pack) RemovePack(*pack.Get());
    // Makes the next OpenInit open page 0 afresh.
    currentPage = -1;
    // Comes last and empties OnClose first, so a callback that opens the bank again finds it fully
    // reset and its new callback is not lost.
    if (auto onClose = std::exchange(OnClose, nullptr)) onClose();
}

void UIPackBankPopup::LookMoreButton() {
    // Set ahead of the call because OpenPage closes page 0 only when currentPage is already 1;
    // otherwise both pages would stay active.
    currentPage = 1;
    OpenPage(1);
    // The view's start is its top.
    if (scroll) scroll->SetVerticalNormalizedPosition(1);
    // Must follow OpenPage, which switches this button on.
    if (_lookMoreButton) _lookMoreButton->SetActive(false);
}

void UIPackBankPopup::AddPack(UIBankPack& pack) {
    if (Engine::Transform* packs = transform().Find("Packs")) pack.transform().SetParent(packs, false);
    UIBankPopup::AddPack(pack);
    // Other packs stay in the holder over the pages and are not tracked, so CloseWindow does not
    // destroy them.
    if (!pack.IsKeptByBank()) return;
    allPacks.emplace_back(&pack);
    // A pack that arrives while its page shows goes onto it at once.
    if (currentPage >= 0 && static_cast<std::size_t>(currentPage) < pages.size() && IsWindowVisible())
        ShowPage(pages[currentPage], currentPage);
}

void UIPackBankPopup::RemovePack(UIBankPack& pack) {
    std::erase_if(allPacks, [&pack](const Engine::Ref<UIBankPack>& kept) { return kept.Get() == &pack; });
    // Destroyed at the end of the frame: a pack of the same offer may be made again before then.
    pack.gameObject().SetName({});
    Engine::Destroy(pack.gameObject());
}

UIBankPack* UIPackBankPopup::Pack(const std::string& name) const {
    // No name finds nothing, which also keeps out packs whose name RemovePack has cleared while
    // they wait to be destroyed.
    if (name.empty()) return nullptr;
    for (const Engine::Ref<UIBaseWindow>& child : _childPopups)
        if (auto* pack = dynamic_cast<UIBankPack*>(child.Get()); pack && pack->gameObject().name() == name)
            return pack;
    return nullptr;
}

// Gives a separate list without the packs that are gone, so ShowPage can walk it even if showing a
// pack changes allPacks.
std::vector<UIBankPack*> UIPackBankPopup::KeptPacks() const {
    std::vector<UIBankPack*> packs;
    for (const Engine::Ref<UIBankPack>& pack : allPacks)
        if (pack) packs.push_back(pack.Get());
    return packs;
}

Engine::Transform* UIPackBankPopup::Container(int page, const std::string& name) const {
    // A bad page, a missing layout or an empty name gives null, as does a name the page lacks:
    // "boosters" is found on page 1 but not on page 0.
    if (page < 0 || static_cast<std::size_t>(page) >= pages.size() || !pages[page].layout || name.empty())
        return nullptr;
    return pages[page].layout->transform().Find(name);
}

void UIPackBankPopup::OpenPage(int index) {
    _buttonAnimations.clear();
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return;
    // Page 1 is closed even when it is the one to open, so it starts from the hidden state; page 0
    // is closed only when leaving it for page 1.
    ClosePage(pages[1]);
    if (currentPage == 1) ClosePage(pages[0]);
    ShowPage(pages[index], index);
    currentPage = index;
    if (_lookMoreButton) _lookMoreButton->SetActive(true);
}

// Packs stay attached to the closed page until ShowPage of another page claims them.
void UIPackBankPopup::ClosePage(Page& page) {
    if (page.root) page.root->SetActive(false);
    for (const Engine::Ref<UIProductsContainer>& container : page.coinsContainer)
        if (container && container->group) container->group->SetAlpha(0);
}

void UIPackBankPopup::ShowPage(Page& page, int index) {
    _buttonAnimations.clear();
    if (page.root) page.root->SetActive(true);
    // Each pack in order as first child: the last one ends up first.
    const std::vector<UIBankPack*> kept = KeptPacks();
    for (UIBankPack* placed : kept) {
        UIBankPack& pack = *placed;
        const std::string name = pack.PageContainer(index);
        // An empty name means that the pack has no place on this page, so it keeps its present
        // parent.
        if (name.empty() || !page.layout) continue;
        Engine::Transform* container = page.layout->transform().Find(name);
        pack.transform().SetParent(container ? container : &page.layout->transform(), false);
        // With packs A, B and C kept in that order in one container, the children end up as C, B,
        // A.
        pack.transform().SetAsFirstSibling();
        pack.transform().SetLocalScale({1, 1, 1});
        if (!pack.gameObject().activeSelf()) pack.gameObject().SetActive(true);
        pack.Show();
    }
    for (UIBankPack* pack : kept)
        if (!pack->PageContainer(index).empty())
            _buttonAnimations.emplace_back([ref = Engine::Ref<UIBankPack>(pack)] {
                if (ref) ref->PlayAnimation();
            });
    for (const Engine::Ref<UIProductsContainer>& container : page.coinsContainer) {
        if (!container) continue;
        if (container->group) container->group->SetAlpha(1);
        container->UpdateContainer(index);
        // A bank offer that began or ended since the cards were made.
        for (const Engine::Ref<UIProduct>& card : container->GetProducts())
            if (card) card->RefreshDiscount();
        // Keeps the coins containers below packs placed directly on the layout; going last one
        // after another, they also keep their own order.
        container->transform().SetAsLastSibling();
    }
    LayOutPage(page);
    for (const Engine::Ref<UIProductsContainer>& container : page.coinsContainer)
        for (const Engine::Ref<UIProduct>& card :
             container ? container->GetProducts() : std::vector<Engine::Ref<UIProduct>>{})
            _buttonAnimations.emplace_back([card] {
                if (card) card->PlayAnimation();
            });
    for (const auto& animation : _buttonAnimations) animation();
}

void UIPackBankPopup::LayOutPage(Page& page) {
    if (!page.layout || !scroll) return;
    Engine::Transform& layout = page.layout->transform();
    float top = 0;
    // Follows the child order, so the sibling changes in ShowPage must be done by now.
    for (int c = 0; c < layout.childCount(); ++c) {
        Engine::Transform& container = *layout.GetChild(c);
        const float height = LayOutBankCards(container, kWidth - 2 * kMargin);
        // Each container hangs from the running top. Heights of 300 and 200 put the first from 0
        // to -300 and the second from -300 to -500, and the content becomes 500 tall.
        Place(container, {0, 1}, {1, 1}, {0, -top - height}, {0, -top});
        top += height;
    }
    // The scroll content is as tall as the open page.
    if (Engine::Transform* content = scroll->content()) Place(*content, {0, 1}, {1, 1}, {0, -top}, {0, 0});
}
