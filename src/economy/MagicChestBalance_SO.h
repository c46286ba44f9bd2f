#pragma once

#include <string_view>

#include "engine/Asset.h"

// Balance asset "MagicChest_Balance" of the magic chest; its content is still to come.
class MagicChestBalance_SO : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "MagicChestBalance_SO";
    template <class Self, class Visit>
    static void JsonVisit(Self&, Visit&&) {}
};
