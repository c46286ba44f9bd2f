#pragma once

#include <string>
#include <unordered_set>

#include "core/localization/ILocalize.h"
#include "engine/Object.h"
#include "store/UIPackBankPopup.h"

class SpecialOffer;
class SpecialOfferSO;

namespace Engine::UI {
class Text;
}  // namespace Engine::UI

// The base of every offer pack: a window of the pack bank holding one offer and its settings asset, with the
// title and description texts. Opening it reports an open offer window; only a one-time offer's pack
// closes itself (and reports the close).
class UIBaseSpecialOfferPopup : public UIBankPack, public ILocalize {
public:
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::Init;
    using UIBaseWindow::OpenWindow;

    // Refreshes an initialised pack.
    void OnLanguageSwitch() override;
    // Records the purchase source and buys the offer.
    virtual void OnBuyButtonClick();
    // Init; a level offer stops there (its opener shows it); others open the host bank behind the pack when
    // it is not visible, then the pack itself.
    virtual void OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings);
    // Closes the pack when its offer is no longer available where it is sold; the title and description.
    virtual void UpdateElements();
    // Keeps the offer and its settings the first time only, then refreshes.
    virtual void Init(SpecialOffer& offer, const SpecialOfferSO& settings);
    // Opens the pack and reports an open offer window.
    void OpenWindow() override;
    // Nothing without an offer; a level offer closes and reports the close; any other closes only when it is
    // a one-time purchase: it leaves the bank and the close is reported.
    void CloseWindow() override;
    // The pack's own close button: a one-time offer's close, else the pack goes back behind the bank.
    void CloseWindowByButton() override;
    std::string PageContainer(int page) const override;

    SpecialOffer* Offer() const { return _specialOffer; }
    const SpecialOfferSO* Settings() const { return _specialOfferSO; }
    // Logs the fault of the pack's data once per pack.
    void ReportOnce(const std::string& fault);

    Engine::Ref<Engine::UI::Text> _titleTextElement;
    Engine::Ref<Engine::UI::Text> _descriptionTextElement;

protected:
    SpecialOffer* _specialOffer = nullptr;
    const SpecialOfferSO* _specialOfferSO = nullptr;
    bool init = false;

private:
    std::unordered_set<std::string> reported_;
};
