#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "store/UIOfferBankPopup.h"
#include "ui/UIScrollRect.h"

// The bank popup's paged scroll view: its tab markers fade like page dots, the pack page counted apart.
class UIScrollRectBank : public UIScrollRect {
public:
    // Lays the shown pages side by side, the base Init, then the bank rebuilds activeTabs and they take
    // their alphas.
    void Init() override;

    Engine::Ref<UIOfferBankPopup> bank;
    std::vector<Engine::Ref<Engine::UI::Image>> tabs;
    std::vector<Engine::Ref<Engine::UI::Image>> activeTabs;
    Engine::Color color = Engine::Color::white();

protected:
    bool Step() override;

private:
    // Each shown marker's alpha for the strip's position.
    void ShowTabMarkers();
};
