#include "store/UIPackBankPopup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/PopupTemplates.h"

namespace {

using PopupTemplates::Place;

constexpr const char* kPacks = "Packs";
constexpr const char* kPages = "Pages";
// The bank in canvas units: its size, the margin inside its edges, its rows and a placed pack's height.
constexpr float kWidth = 1000;
constexpr float kHeight = 1720;
constexpr float kMargin = 40;
constexpr float kTitleRow = 110;
constexpr float kTabRow = 120;
constexpr float kCloseRow = 130;
constexpr float kPackHeight = 350;
constexpr float kGap = 16;

}  // namespace

const std::vector<UIPackBankPopup::PageSpec>& UIPackBankPopup::Pages() {
    static const std::vector<PageSpec> pages{{"Page0", "BankPopup.Packs", {"packs"}},
                                             {"Page1", "BankPopup.Boosters", {"boosters"}}};
    return pages;
}

UIPackBankPopup::Offers& UIPackBankPopup::OffersHook() {
    static Offers offers;
    return offers;
}

Engine::Ref<UIPackBankPopup>& UIPackBankPopup::LevelBank() {
    static Engine::Ref<UIPackBankPopup> bank;
    return bank;
}

void UIPackBankPopup::Build(Engine::GameObject& root, UIPackBankPopup& bank) {
    Engine::Transform& t = root.transform();
    Place(t, {0.5f, 0.5f}, {0.5f, 0.5f}, {-kWidth / 2, -kHeight / 2}, {kWidth / 2, kHeight / 2});
    PopupTemplates::AddPanel(root, kWindowName);
    Engine::UI::Text* title = PopupTemplates::AddLocalizedLabel(root, "Title", "BankPopup.Title");
    Place(title->transform(), {0, 1}, {1, 1}, {kMargin, -kMargin - kTitleRow}, {-kMargin, -kMargin});
    PopupTemplates::Style(*title, 64);
    const float tabsTop = kMargin + kTitleRow + kGap;
    const auto& pages = Pages();
    const float tabWidth = (kWidth - 2 * kMargin) / static_cast<float>(pages.size());
    Engine::GameObject* pagesRoot = Engine::GameObject::Create(kPages, &t);
    const float pagesTop = tabsTop + kTabRow + kGap;
    Place(pagesRoot->transform(), {0, 0}, {1, 1}, {kMargin, kMargin + kCloseRow + kGap},
          {-kMargin, -pagesTop});
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const int index = static_cast<int>(i);
        Engine::UI::Button* tab = PopupTemplates::AddButton(
            root, bank, pages[i].name,
            [index](UIBaseWindow& window) { static_cast<UIPackBankPopup&>(window).OpenPage(index); });
        const float left = kMargin + tabWidth * static_cast<float>(i);
        Place(tab->transform(), {0, 1}, {0, 1}, {left + kGap / 2, -tabsTop - kTabRow},
              {left + tabWidth - kGap / 2, -tabsTop});
        PopupTemplates::AddPanel(tab->gameObject(), "Button");
        Engine::UI::Text* label =
            PopupTemplates::AddLocalizedLabel(tab->gameObject(), "Label", pages[i].titleKey);
        PopupTemplates::Fill(label->transform());
        PopupTemplates::Style(*label, 48);

        Engine::GameObject* page = Engine::GameObject::Create(pages[i].name, &pagesRoot->transform());
        PopupTemplates::Fill(page->transform());
        const float share = 1.0f / static_cast<float>(pages[i].containers.size());
        for (std::size_t c = 0; c < pages[i].containers.size(); ++c) {
            Engine::GameObject* container =
                Engine::GameObject::Create(pages[i].containers[c], &page->transform());
            const float top = 1 - share * static_cast<float>(c);
            Place(container->transform(), {0, top - share}, {1, top});
        }
        page->SetActive(i == 0);
        bank.pages_.emplace_back(page);
    }
    Engine::UI::Button* close =
        PopupTemplates::AddCloseButton(root, bank, [](UIBaseWindow& window) { window.CloseWindow(); });
    Place(close->transform(), {0.5f, 0}, {0.5f, 0}, {-200, kMargin}, {200, kMargin + kCloseRow});
    PopupTemplates::DressRow(close->gameObject());
    // The packs over the pages, after the bank's own parts.
    Engine::GameObject* packs = Engine::GameObject::Create(kPacks, &t);
    PopupTemplates::Fill(packs->transform());
}

void UIPackBankPopup::OpenWindow() {
    // The packs the last close destroyed.
    std::erase_if(_childPopups, [](const Engine::Ref<UIBaseWindow>& child) { return !child; });
    std::erase_if(byName_, [](const auto& entry) { return !entry.second; });
    if (OffersHook().initBankOffers) OffersHook().initBankOffers(*this);
    UIPopupWindow::OpenWindow();
    OpenPage(0);
    std::size_t packs = 0;
    for (const Engine::Ref<UIBaseWindow>& child : _childPopups)
        if (dynamic_cast<UIBankPack*>(child.Get())) ++packs;
    Engine::Debug::Log("[x] UIPackBankPopup >> opened: " + std::to_string(packs) + " offer packs on " +
                       std::to_string(pages_.size()) + " pages");
}

void UIPackBankPopup::CloseWindow() {
    UIPopupWindow::CloseWindow();
    for (const Engine::Ref<UIBankPack>& pack : std::exchange(packs_, {}))
        if (pack) RemovePack(*pack.Get());
    if (auto onClose = std::exchange(onClose_, nullptr)) onClose();
}

void UIPackBankPopup::AddPack(UIBankPack& pack) {
    Engine::Transform* packs = transform().Find(kPacks);
    if (!packs) {
        Engine::GameObject* object = Engine::GameObject::Create(kPacks, &transform());
        PopupTemplates::Fill(object->transform());
        packs = &object->transform();
    }
    pack.transform().SetParent(packs, false);
    AddChildPopup(pack, false);
    byName_[pack.gameObject().name()] = &pack;
    if (!pack.IsKeptByBank()) return;
    packs_.emplace_back(&pack);
    if (IsWindowVisible()) {
        PlaceOnPage(pack);
        pack.transform().SetAsFirstSibling();
        LayOutContainers();
    }
}

void UIPackBankPopup::RemovePack(UIBankPack& pack) {
    std::erase_if(packs_, [&pack](const Engine::Ref<UIBankPack>& kept) { return kept.Get() == &pack; });
    byName_.erase(pack.gameObject().name());
    // Destroyed at the end of the frame: a pack of the same offer may be made again before then.
    pack.gameObject().SetName({});
    Engine::Destroy(pack.gameObject());
}

UIBankPack* UIPackBankPopup::Pack(const std::string& name) const {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second.Get() : nullptr;
}

std::vector<UIBankPack*> UIPackBankPopup::KeptPacks() const {
    std::vector<UIBankPack*> packs;
    for (const Engine::Ref<UIBankPack>& pack : packs_)
        if (pack) packs.push_back(pack.Get());
    return packs;
}

Engine::Transform* UIPackBankPopup::Container(int page, const std::string& name) const {
    if (page < 0 || static_cast<std::size_t>(page) >= pages_.size() || !pages_[page] || name.empty())
        return nullptr;
    return pages_[page]->transform().Find(name);
}

void UIPackBankPopup::OpenPage(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return;
    page_ = page;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i]) pages_[i]->SetActive(static_cast<int>(i) == page);
    // Each pack as first child: the last one placed first, the earlier ones after it.
    const std::vector<UIBankPack*> kept = KeptPacks();
    for (auto pack = kept.rbegin(); pack != kept.rend(); ++pack) PlaceOnPage(**pack);
    LayOutContainers();
    for (UIBankPack* pack : KeptPacks())
        if (Container(page, pack->PageContainer(page))) pack->PlayAnimation();
}

void UIPackBankPopup::PlaceOnPage(UIBankPack& pack) {
    Engine::Transform* container = Container(page_, pack.PageContainer(page_));
    if (!container) return;
    pack.transform().SetParent(container, false);
    pack.transform().SetAsLastSibling();
    pack.Show();
}

// The packs of each container of the open page one under the other from its top.
void UIPackBankPopup::LayOutContainers() const {
    if (static_cast<std::size_t>(page_) >= pages_.size() || !pages_[page_]) return;
    Engine::Transform& page = pages_[page_]->transform();
    for (int c = 0; c < page.childCount(); ++c) {
        Engine::Transform& container = *page.GetChild(c);
        for (int i = 0; i < container.childCount(); ++i) {
            const float top = static_cast<float>(i) * (kPackHeight + kGap);
            PopupTemplates::Place(*container.GetChild(i), {0, 1}, {1, 1}, {0, -top - kPackHeight}, {0, -top});
        }
    }
}
