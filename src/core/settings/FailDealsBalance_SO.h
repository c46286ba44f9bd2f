#pragma once

#include <string_view>

#include "engine/Asset.h"

// Balance asset "FailDeals_Balance" of the failed-level deals; its content is still to come.
class FailDealsBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "FailDealsBalance_SO";
    template <class Self, class Visit>
    static void JsonVisit(Self&, Visit&&) {}
};
