#pragma once

#include <regex>
#include <string>

#include "platform/Platform.h"

namespace TestSupport {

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
