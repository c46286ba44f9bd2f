#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/UIPopupWindow.h"
#include "ui/UISimpleWindow.h"

class IAPProduct;

// A window the bank holds: the pack of one offer, shown over the bank or placed on its pages.
class UIBankPack : public UISimpleWindow {
public:
    // The container the pack goes into on that page; empty when the pack is not on the page.
    virtual std::string PageContainer(int page) const = 0;
    // A pack the bank places on its pages and destroys when it closes.
    virtual bool IsKeptByBank() const { return false; }
    // Played when the bank opens the pack's page.
    virtual void PlayAnimation() {}
};

// The base of the banks: it opens only once the store is up, and on the island it takes the place of the
// journal and the HUD while it is open.
class UIBankPopup : public UIPopupWindow {
public:
    // The offer locations the banks show (the offers' location numbers).
    static constexpr int kDefaultLocation = 1;
    static constexpr int kBankBoostersLocation = 22;
    static constexpr int kBankPackLocation = 50;

    // The bank offer of a product: its percent, its prices and the product it sells instead.
    struct BankOffer {
        std::string productKey;
        int percent = 0;
        std::string oldPrice;
        std::string newPrice;
    };
    // What the offers give the banks.
    struct Offers {
        // Makes the packs of the offers of that location; they arrive through AddPack.
        std::function<void(UIBankPopup&, int location)> initBankOffers;
        // The bank offer of the product key, if one runs.
        std::function<std::optional<BankOffer>(const std::string& productKey)> bankOffer;
        // The catalogue products of the offers of that location, in the offers' order.
        std::function<std::vector<IAPProduct*>(int location)> productsByLocation;
    };
    static Offers& OffersHook();

    using UIPopupWindow::CloseWindow;
    using UIPopupWindow::OpenWindow;

    virtual int Location() const = 0;
    // Set up once the window opened.
    virtual void OpenInit();
    // Takes the pack as a child window.
    virtual void AddPack(UIBankPack& pack);
    virtual void RemovePack(UIBankPack& pack) = 0;

    // Nothing while the store is not up (its start is retried).
    void OpenWindow() override;
    // Reports None to the opener, closes and gives the island back its journal tab and HUD.
    void CloseWindow() override;
    void CloseWindowAction() { CloseWindow(); }

    // The journal tab that was open when the bank opened over the journal; 0 for none.
    int lastActiveJournalTab = 0;
};
