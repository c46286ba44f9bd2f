#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// What a cross-promotion press opened.
enum class CrossPromo_Opened { LINK_GOOGLE_PLAY = 0, GAME = 1 };

struct CrossPromoIconContainer {
    int LevelId = 0;
    std::optional<std::string> GameShowed;
    int Opened = 0;  // a CrossPromo_Opened value
};

// A press on the island's cross-promotion icon ("cross_promo_icon").
class CrossPromoIcon_Event {
public:
    static constexpr const char* EVENT_NAME = "cross_promo_icon";
    void Send(const CrossPromoIconContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
