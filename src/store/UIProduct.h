#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "store/IAPProduct.h"
#include "store/UIBankPopup.h"
#include "ui/SlotIcon.h"
#include "ui/UIContainer.h"
#include "ui/UIObject.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

// The old and new prices and the percent of a card's bank offer.
class UIProductDiscount : public Engine::Component {
public:
    void Show(const UIBankPopup::BankOffer& offer);

    Engine::Ref<Engine::UI::Text> _discountTextElement;
    Engine::Ref<Engine::UI::Text> _oldPriceTextElement;
    Engine::Ref<Engine::UI::Text> _newPriceTextElement;
};

// A card of one catalogue product: its coins and its price.
class UIProductBase : public UIObject<IAPProduct> {
public:
    // A card's size in canvas units.
    static constexpr float kWidth = 290;
    static constexpr float kHeight = 356;

    // "N0" with a single space between thousands: 25000 shows "25 000".
    static std::string CoinsText(int coins);
    // "{0} {1}": the price and its currency.
    static std::string PriceText(const IAPProduct& product);

    // Buys the card's product.
    virtual void OnButtonClick();

    Engine::Ref<Engine::UI::Text> coinsTextElement;
    Engine::Ref<Engine::UI::Text> priceTextElement;

protected:
    void OnOriginSet() override;
    // The bank offer of the card's product, shown on the discount view or, without one, the price.
    void UpdateDiscount(UIProductDiscount* discount);
    // The catalogue product under the bank offer's product key when there is one, else the card's.
    void BuyOfferOrProduct() const;

    std::optional<UIBankPopup::BankOffer> _storeSpecialOffer;
};

// A pack card: hidden unless one of its icons is named after the product key.
class UIPack : public UIProductBase {
public:
    void OnButtonClick() override { BuyOfferOrProduct(); }

    std::vector<Engine::Ref<Engine::GameObject>> icons;
    Engine::Ref<UIProductDiscount> _productDiscount;

protected:
    void OnOriginSet() override;
};

// A coins card: the icon named after the product key, the texts, the discount and the icon's cycle.
class UIProduct : public UIProductBase {
public:
    void OnButtonClick() override;
    // The bank offer of the card's product as it stands now.
    void RefreshDiscount() { UpdateDiscount(_productDiscount.Get()); }
    // Starts the icon's cycle on the island root once: it plays every 3 s while the icon shows.
    virtual void PlayAnimation();
    bool IsIconAnimating() const { return _iconCycle.IsRunning(); }

    Engine::Ref<Engine::UI::Image> iconImage;
    // The icon sprites by product key.
    std::vector<std::string> icons;
    Engine::Ref<UIProductDiscount> _productDiscount;
    Engine::Ref<Norvanes::InterfaceAnimations::SlotIcon> _slotIcon;

protected:
    void OnOriginSet() override;

private:
    Norvanes::InterfaceAnimations::SlotIconCycle _iconCycle;
};

// The coins cards of one container of the bank's pages: the container's object name is its name in the
// products' "PageContainer". It fills once.
class UIProductsContainer : public UIContainer<UIProduct, IAPProduct> {
public:
    std::string GetKey(const OriginPtr& origin) const override { return origin->Key; }
    // A new card, built in code.
    UIProduct* GetInstance(const OriginPtr& origin) override;
    // The first call adds a card for each bank product that names this container on the page.
    void UpdateContainer(int pageIndex) override;
    const std::vector<Engine::Ref<UIProduct>>& GetProducts() const { return _products; }

    int capacity = 0;
    Engine::Ref<Engine::UI::CanvasGroup> group;

protected:
    bool _initialized = false;
    std::vector<Engine::Ref<UIProduct>> _products;
};

class UINewProductsContainer : public UIProductsContainer {};

// The pack cards of the offers' products of the bank's boosters location. It fills once.
class UIPacksContainer : public UIContainer<UIPack, IAPProduct> {
public:
    std::string GetKey(const OriginPtr& origin) const override { return origin->Key; }
    UIPack* GetInstance(const OriginPtr& origin) override;
    void UpdateContainer(int pageIndex) override;

private:
    bool _initialized = false;
};

// Lays out the container's active children from its top, `width` wide: bank packs in full rows, cards three
// to a row; returns the height they take.
float LayOutBankCards(Engine::Transform& container, float width);

// The catalogue's products are owned by the catalogue; the cards hold them without owning them.
std::shared_ptr<IAPProduct> UnownedProduct(IAPProduct* product);
