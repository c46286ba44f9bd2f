// Reading the server's offers reply into the offers controller at 10 and 1,000 offers (store packs, coins
// offers and groups of two mini packs in turn, with two segments). The time per offer (items per second)
// stays flat.

#include <benchmark/benchmark.h>

#include <string>

#include "economy/SpecialOffersController.h"

namespace {

std::string Reply(std::int64_t count) {
    std::string list;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string id = std::to_string(i);
        if (!list.empty()) list += ",";
        const std::string product = R"("productKey":{"key":"k)" + id + R"(","android":"com.norvanes.k)" + id +
                                    R"(","$android":"4.99"},"previousProductKey":{"key":"coins_2"})";
        const std::string common =
            R"("id":"o)" + id + R"(","asset":"offer_store_pack","sublocation":"0,packs;1,top",)" +
            R"("priority":)" + std::to_string(i % 5) + R"(,"end":"1800000000000",)" +
            R"("rewards":[{"id":"Coins","amount":"1200"},{"id":"LivesRefill","amount":1}],)";
        switch (i % 3) {
            case 0:
                list += "{" + common + R"("type":"$","segments":["payers","new"],)" + product + "}";
                break;
            case 1:
                list += "{" + common + R"("type":"coins","price":"300","previousPrice":"500"})";
                break;
            default:
                list += "{" + common + R"("type":"group","group":[{"type":"$","percent":"20",)" + product +
                        R"(},{"type":"$","percent":"30",)" + product + "}]}";
                break;
        }
    }
    return R"({"data":{"segments":[{"id":"payers","isDepositor":true,"ldtmax":30,"ldvmax":50,"mdvmax":100},)"
           R"({"id":"new","regmax":14}],"list":[)" +
           list + "]}}";
}

void BM_ReadOffersReply(benchmark::State& state) {
    const std::string reply = Reply(state.range(0));
    SpecialOffersController offers(nullptr);
    for (auto _ : state) {
        offers.AddOffersByJson(reply);
        benchmark::DoNotOptimize(offers.Offers().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadOffersReply)->Arg(10)->Arg(1000);

}  // namespace
