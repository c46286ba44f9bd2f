/*
 * Builds the bank's cards in code and fills them from the catalogue. A container's first
 * UpdateContainer picks its products and adds each one; GetInstance builds the card's objects, and
 * OnOriginSet then writes the product into them. UpdateDiscount keeps the product's bank offer on
 * the card, and a click on a coins card or a pack buys what that stored offer names, or else the
 * card's own product. LayOutBankCards places the finished cards and packs by hand. The cards point
 * to products they don't own, so the catalogue must outlive them.
 */
#include "store/UIProduct.h"

#include <algorithm>

#include "core/Core.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/IapController.h"
#include "ui/HudParts.h"
#include "ui/PopupTemplates.h"
#include "ui/SlotIcon.h"
#include "ui/kvrGL.h"

namespace {

using PopupTemplates::Place;

// Null while there is no Core, so callers check the result before they use it.
IapController* Iap() {
    return Core::HasInstance() ? Core::Instance()->IapController() : nullptr;
}

Engine::UI::Text* AddText(Engine::GameObject& card, const std::string& name, int fontSize,
                          Engine::Vector2 min, Engine::Vector2 max) {
    Engine::UI::Text* text = PopupTemplates::AddLabel(card, name);
    Place(text->transform(), min, max);
    PopupTemplates::Style(*text, fontSize);
    return text;
}

// The parts every card has: the panel and its button, the coins row with its coin and the price.
template <class Card>
Card* BuildCard(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("Product", parent);
    PopupTemplates::AddPanel(*object, "bank_card");
    auto* card = object->AddComponent<Card>();
    auto* button = object->AddComponent<Engine::UI::Button>();
    // The handler keeps a Ref and looks the card up at each click instead of capturing the raw
    // pointer. OnButtonClick is virtual, so the card's own type decides what is bought.
    button->onClick().Subscribe([self = Engine::Ref<Card>(card)] {
        if (Card* open = self.Get()) open->OnButtonClick();
    });
    // OnOriginSet finds this child by the name "Coin" to hide it on cards without coins; the two
    // names must stay equal.
    Engine::GameObject* coin = Engine::GameObject::Create("Coin", &object->transform());
    coin->AddComponent<Engine::UI::Image>()->SetSprite(HudParts::kCoinsIcon);
    Place(coin->transform(), {0.06f, 0.3f}, {0.26f, 0.42f});
    card->coinsTextElement = AddText(*object, "Coins", 44, {0.26f, 0.3f}, {0.96f, 0.42f});
    card->priceTextElement = AddText(*object, "Price", 40, {0.05f, 0.04f}, {0.95f, 0.18f});
    return card;
}

// The new price takes the same rectangle as the card's own price, so only one of them may show at
// a time; UpdateDiscount switches between them. The view starts hidden until an offer is found.
UIProductDiscount* BuildDiscount(Engine::GameObject& card) {
    Engine::GameObject* object = Engine::GameObject::Create("Discount", &card.transform());
    PopupTemplates::Fill(object->transform());
    auto* discount = object->AddComponent<UIProductDiscount>();
    discount->_discountTextElement = AddText(*object, "Percent", 40, {0.6f, 0.86f}, {0.98f, 0.98f});
    discount->_oldPriceTextElement = AddText(*object, "OldPrice", 30, {0.05f, 0.19f}, {0.95f, 0.29f});
    discount->_newPriceTextElement = AddText(*object, "NewPrice", 40, {0.05f, 0.04f}, {0.95f, 0.18f});
    object->SetActive(false);
    return discount;
}

void SetText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// The aliasing constructor with an empty owner gives a non-null pointer with no control block: its
// use count is 0, and dropping the last copy deletes nothing. A weak_ptr made from it is already
// expired.
std::shared_ptr<IAPProduct> UnownedProduct(IAPProduct* product) {
    return std::shared_ptr<IAPProduct>(std::shared_ptr<IAPProduct>(), product);
}

void UIProductDiscount::Show(const UIBankPopup::BankOffer& offer) {
    SetText(_discountTextElement, Engine::Text::Format("-{0}%", offer.percent));
    SetText(_oldPriceTextElement, offer.oldPrice);
    SetText(_newPriceTextElement, offer.newPrice);
}

std::string UIProductBase::CoinsText(int coins) {
    return Engine::Text::FormatNumber(coins, "N0", Engine::NumberFormat{" ", "."});
}

std::string UIProductBase::PriceText(const IAPProduct& product) {
    return Engine::Text::Format("{0} {1}", product.GetPrice(), product.GetCurrency());
}

void UIProductBase::OnOriginSet() {
    // A product without coins (a boosters pack) shows no coins row.
    const int coins = _origin->GetTotalCoinsValue();
    SetText(coinsTextElement, coins > 0 ? CoinsText(coins) : std::string());
    if (coinsTextElement)
        if (Engine::Transform* coin = transform().Find("Coin")) coin->gameObject().SetActive(coins > 0);
    SetText(priceTextElement, PriceText(*_origin));
}

void UIProductBase::UpdateDiscount(UIProductDiscount* discount) {
    const auto& lookUp = UIBankPopup::OffersHook().bankOffer;
    // The offer is looked up afresh on each call, so one that has ended is cleared here and the
    // plain price comes back. BuyOfferOrProduct reads this same stored value, which keeps the
    // purchase in step with what the card last showed.
    _storeSpecialOffer = lookUp ? lookUp(_origin->Key) : std::nullopt;
    if (discount) discount->gameObject().SetActive(_storeSpecialOffer.has_value());
    if (_storeSpecialOffer && discount) discount->Show(*_storeSpecialOffer);
    if (priceTextElement) priceTextElement->gameObject().SetActive(!_storeSpecialOffer);
}

// The base card buys its own product and ignores any bank offer; UIPack and UIProduct override
// this to honour it.
void UIProductBase::OnButtonClick() {
    if (IapController* iap = Iap()) iap->BuyProductID(_origin.get());
}

void UIProductBase::BuyOfferOrProduct() const {
    IapController* iap = Iap();
    if (!iap || !_origin) return;
    const IAPProduct* product =
        _storeSpecialOffer ? iap->ProductsStorage->GetItemByProductKey(_storeSpecialOffer->productKey)
                           : _origin.get();
    iap->BuyProductID(product);
}

// The icons are inactive templates named after product keys. The matching one is copied, and the
// copy is activated and moved to the front of the sibling order, ahead of the texts. With no match
// the card hides itself and returns before any text or discount is set.
void UIPack::OnOriginSet() {
    const auto icon = std::find_if(
        icons.begin(), icons.end(),
        [this](const Engine::Ref<Engine::GameObject>& i) { return i && i->name() == _origin->Key; });
    if (icon == icons.end()) {
        gameObject().SetActive(false);
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(*icon->Get(), &transform());
    copy->SetActive(true);
    copy->transform().SetAsFirstSibling();
    UIProductBase::OnOriginSet();
    UpdateDiscount(_productDiscount.Get());
}

void UIProduct::OnOriginSet() {
    // A key missing from the list leaves the image as it was. The sprite has to be set before
    // SetNativeSize, which takes the size from it.
    if (iconImage && std::find(icons.begin(), icons.end(), _origin->Key) != icons.end()) {
        iconImage->SetSprite(_origin->Key);
        iconImage->SetNativeSize();
    }
    UIProductBase::OnOriginSet();
    // A missing discount view is only logged: UpdateDiscount accepts null and still stores the
    // offer for the purchase.
    if (!_productDiscount) Engine::Debug::LogError("Do Not Forget _productDiscount");
    UpdateDiscount(_productDiscount.Get());
}

void UIProduct::OnButtonClick() {
    kvrGL::DBGaddString("UIProduct.OnButtonClick");
    BuyOfferOrProduct();
}

void UIProduct::PlayAnimation() {
    _iconCycle.Start(_slotIcon, this, "UIProduct.Icon");
}

UIProduct* UIProductsContainer::GetInstance(const OriginPtr&) {
    UIProduct* card = BuildCard<UIProduct>(&transform());
    Engine::GameObject& object = card->gameObject();
    Engine::GameObject* icon = Engine::GameObject::Create("Icon", &object.transform());
    card->iconImage = icon->AddComponent<Engine::UI::Image>();
    Place(icon->transform(), {0.15f, 0.45f}, {0.85f, 0.95f});
    auto* slot = icon->AddComponent<Norvanes::InterfaceAnimations::SlotIcon>();
    slot->_image = card->iconImage;
    card->_slotIcon = slot;
    // The available products' keys serve as the list of known sprite names that OnOriginSet
    // checks. Without a controller the list stays empty and the icon gets no sprite.
    for (const IAPProduct* product : Iap() ? Iap()->GetAvaliableProducts() : std::vector<IAPProduct*>{})
        card->icons.push_back(product->Key);
    card->_productDiscount = BuildDiscount(object);
    return card;
}

// Only the first call reads the products, so its page index decides the contents for good. A
// product whose PageContainers maps 1 to "Top" gets a card here only if this object is named "Top"
// and that first call passes 1. The base update runs on every call.
void UIProductsContainer::UpdateContainer(int pageIndex) {
    if (!_initialized) {
        _initialized = true;
        const std::string& name = gameObject().name();
        for (IAPProduct* product : Iap() ? Iap()->GetAvaliableProducts() : std::vector<IAPProduct*>{}) {
            const auto found = product->PageContainers.find(pageIndex);
            if (found == product->PageContainers.end() || found->second != name) continue;
            if (UIProduct* card = Add(UnownedProduct(product))) _products.emplace_back(card);
        }
    }
    UIContainer::UpdateContainer(pageIndex);
}

UIPack* UIPacksContainer::GetInstance(const OriginPtr&) {
    UIPack* card = BuildCard<UIPack>(&transform());
    card->_productDiscount = BuildDiscount(card->gameObject());
    // An icon for every product of the catalogue: packs sell the offers' products too.
    IapController* iap = Iap();
    if (!iap) return card;
    for (const auto& product : iap->ProductsStorage->GetProducts()) {
        Engine::GameObject* icon = Engine::GameObject::Create(product->Key, &card->transform());
        icon->AddComponent<Engine::UI::Image>()->SetSprite(product->Key);
        Place(icon->transform(), {0.15f, 0.45f}, {0.85f, 0.95f});
        // The templates stay hidden; OnOriginSet shows a copy of just one. A card built without a
        // controller has no templates and is hidden there.
        icon->SetActive(false);
        card->icons.emplace_back(icon);
    }
    return card;
}

void UIPacksContainer::UpdateContainer(int pageIndex) {
    if (!_initialized) {
        _initialized = true;
        const auto& products = UIBankPopup::OffersHook().productsByLocation;
        for (IAPProduct* product :
             products ? products(UIBankPopup::kBankBoostersLocation) : std::vector<IAPProduct*>{}) {
            gameObject().SetActive(true);
            // Null entries and keys that already have a card are skipped, so a product listed
            // twice gets one card.
            if (product && !GetAllItems().contains(product->Key)) Add(UnownedProduct(product));
        }
        // This has the last word on visibility: a container that ended up without cards is hidden,
        // even if the loop switched it on.
        gameObject().SetActive(!IsEmpty());
    }
    UIContainer::UpdateContainer(pageIndex);
}

float LayOutBankCards(Engine::Transform& container, float width) {
    constexpr float kPackHeight = 350;
    constexpr float kGap = 16;
    constexpr int kColumns = 3;
    // The space left by three cards is split into the two gaps between them. At width 1000 that is
    // (1000 - 870) / 2 = 65, so the cards start at 0, 355 and 710. A width below 870 makes the gap
    // negative and the cards overlap.
    const float cardGap = (width - kColumns * UIProductBase::kWidth) / (kColumns - 1);
    float height = 0;
    int column = 0;
    for (int i = 0; i < container.childCount(); ++i) {
        Engine::Transform& child = *container.GetChild(i);
        // Inactive children take no slot, so visibility has to be settled before the layout runs.
        if (!child.gameObject().activeSelf()) continue;
        if (child.gameObject().GetComponent<UIBankPack>()) {
            // A pack closes a row that is only partly filled. With four cards before it, the full
            // row adds 372 and the started one another 372, so the pack spans 744 to 1094 and the
            // next row starts at 1110.
            if (column > 0) height += UIProductBase::kHeight + kGap;
            column = 0;
            Place(child, {0, 1}, {1, 1}, {0, -height - kPackHeight}, {0, -height});
            height += kPackHeight + kGap;
            continue;
        }
        const float left = static_cast<float>(column) * (UIProductBase::kWidth + cardGap);
        Place(child, {0, 1}, {0, 1}, {left, -height - UIProductBase::kHeight},
              {left + UIProductBase::kWidth, -height});
        if (++column == kColumns) {
            column = 0;
            height += UIProductBase::kHeight + kGap;
        }
    }
    // The last partial row is counted here. The result includes the gap below the last row, and is
    // 0 when nothing is active.
    if (column > 0) height += UIProductBase::kHeight + kGap;
    return height;
}
