// The server's offers reply, read into the offers controller: a bad entry stops the reading with
// std::invalid_argument and keeps what came before it. Every offer read has the flags 50, a page map that is
// not empty, a unique id and a timed list of exactly the offers with an end.

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "economy/SpecialOffersController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    SpecialOffersController offers(nullptr);
    try {
        offers.AddOffersByJson(std::string(Fuzz::AsText(data, size)));
    } catch (const std::invalid_argument&) {
    }
    FUZZ_CHECK(offers.IsLoaded());
    std::set<std::string> ids;
    std::size_t timed = 0;
    for (const auto& offer : offers.Offers()) {
        FUZZ_CHECK(offer->LocationFlags == SpecialOfferLocation::BankPack);
        FUZZ_CHECK(!offer->PageContainers.empty());
        FUZZ_CHECK(!offer->Id.empty() && ids.insert(offer->Id).second);
        FUZZ_CHECK(offers.HasByKey(offer->Id));
        timed += offer->IsTimedOffer() ? 1 : 0;
        (void)offer->GetPercentText();
    }
    FUZZ_CHECK(offers.TimedOffers().size() == timed);
    return 0;
}
