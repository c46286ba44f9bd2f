/*
 * Drives the alphas of the bank's tab markers from the scroll position, once after Init and again
 * after each base Step that returns true.
 */
#include "store/UIScrollRectBank.h"

#include <cmath>

#include "engine/ui/LayoutGroup.h"

void UIScrollRectBank::Init() {
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(transform());
    UIScrollRect::Init();
    if (bank) bank->UpdateTabs();
    ShowTabMarkers();
}

bool UIScrollRectBank::Step() {
    if (!UIScrollRect::Step()) return false;
    ShowTabMarkers();
    return true;
}

// With size 4 and packs, b is 3: at floatValue -1.5 the first two markers both get alpha 0.5, and
// at -2 they get 0 and 1.
void UIScrollRectBank::ShowTabMarkers() {
    const int packPages = bank && bank->HasPacks() ? 1 : 0;
    const int b = size - packPages;
    for (std::size_t t = 0; t < activeTabs.size(); ++t) {
        const float i = static_cast<float>(t);
        float alpha;
        if (b <= 1)
            alpha = 1 - std::fabs(i + floatValue);
        else if (t == 0 && static_cast<float>(b - 2) > -floatValue)
            alpha = 1;
        else
            alpha = 1 - std::fabs(static_cast<float>(b) + i - 2 + floatValue);
        color.a = alpha;
        if (activeTabs[t]) activeTabs[t]->SetColor(color);
    }
}
