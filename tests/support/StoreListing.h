#pragma once

#include <map>
#include <regex>
#include <string>

#include "engine/Asset.h"
#include "engine/Resources.h"
#include "platform/Platform.h"

namespace TestSupport {

// The shipped product file as the settings bundle's asset, for a fixture's MoreSettingsAssets.
inline std::map<std::string, std::string> ShippedProductFile() {
    const auto file = Engine::Resources::Load<Engine::TextAsset>("StoreProductsData");
    return {{"Assets/Resources/StoreProductsData.txt", file ? file->Text() : ""}};
}

// Lists every store product an offers reply names (its "android" id, with the "$android" price after it or
// none) in the desktop store stand-in, at that price in US dollars, as a store that sells the offers would;
// an id listed before keeps its entry. Returns the reply.
inline std::string ListOfferProducts(std::string reply) {
    auto* store = dynamic_cast<Platform::DesktopStore*>(&Platform::StorePurchasing());
    if (!store) return reply;
    static const std::regex product(
        R"re("android"\s*:\s*"([^"]+)"(?:\s*,\s*"\$android"\s*:\s*"([0-9.]+)")?)re");
    for (std::sregex_iterator it(reply.begin(), reply.end(), product), end; it != end; ++it)
        store->listing.try_emplace((*it)[1].str(), (*it)[2].matched ? std::stod((*it)[2].str()) : 0.0, "USD");
    return reply;
}

}  // namespace TestSupport
