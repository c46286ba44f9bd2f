#pragma once

#include <string>
#include <vector>

#include "ui/UIBaseWindow.h"

class SpecialOffer;
class SpecialOfferSO;

namespace Engine::UI {
class Button;
class Text;
}  // namespace Engine::UI

// An offer's pack over the pack bank: title, description, prices, percent and buy buttons (one per mini pack
// for a group offer). Opening it reports an open offer window; closing it reports the close for a one-time
// offer only.
class UIBaseSpecialOfferPopup : public UIBaseWindow {
public:
    using UIBaseWindow::CloseWindow;
    using UIBaseWindow::OpenWindow;

    // Builds the view once, on the pack object the bank made for the offer.
    void Init(SpecialOffer& offer, const SpecialOfferSO& settings);
    void OpenWindow(SpecialOffer& offer, const SpecialOfferSO& settings);
    void CloseWindow() override;
    // The texts and buttons again, for prices the store answered and packs bought since.
    void UpdateElements();
    // Buys the offer, or the mini pack of that slot of a group offer.
    void Buy(std::size_t slot);

    SpecialOffer* Offer() const { return offer_; }

private:
    struct Row {
        std::size_t slot = 0;
        Engine::UI::Text* prices = nullptr;
        Engine::UI::Text* buyLabel = nullptr;
        Engine::UI::Button* buy = nullptr;
    };
    void AddRow(Engine::GameObject& root, std::size_t slot);

    SpecialOffer* offer_ = nullptr;
    const SpecialOfferSO* settings_ = nullptr;
    bool built_ = false;
    Engine::UI::Text* title_ = nullptr;
    Engine::UI::Text* description_ = nullptr;
    std::vector<Row> rows_;
};
