// The hint prompt list: checked whole by the list reader or refused; an accepted list written back reads the
// same, and every entry answers whether it is ready.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Asset.h"
#include "engine/Json.h"
#include "story/TooltipDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    Tooltips::RegisterTooltipAssets();
    const auto asset =
        Engine::AssetTypes::Make("Tooltips.asset", std::string(Fuzz::AsText(data, size)), "input");
    const auto* list = dynamic_cast<const Tooltips::TooltipDatabase*>(asset.get());
    if (!list) return 0;
    const std::string text = Engine::DumpJson(list->Write());
    const auto again = Engine::AssetTypes::Make("Tooltips.asset", text, "written list");
    const auto* reread = dynamic_cast<const Tooltips::TooltipDatabase*>(again.get());
    FUZZ_CHECK(reread != nullptr);
    FUZZ_CHECK(Engine::DumpJson(reread->Write()) == text);
    for (const auto& tooltip : list->tooltips) {
        FUZZ_CHECK(tooltip != nullptr);
        (void)tooltip->IsReady();
    }
    return 0;
}
