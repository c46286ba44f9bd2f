#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Json.h"
#include "story/TooltipData.h"

namespace Tooltips {

// The settings asset "Tooltips" of bundle "settings": the hint prompts in the order they are offered.
// Read whole: an entry that is not a known prompt kind, or whose fields do not fit it, refuses the file.
class TooltipDatabase : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "TooltipDatabase";

    // The list of `doc`; null, with `error` naming the entry ("tooltips 3: ..."), when any entry is unsound.
    static std::shared_ptr<TooltipDatabase> Read(const Engine::Json& doc, std::string& error);
    // The list as a file holds it.
    Engine::Json Write() const;

    std::vector<std::shared_ptr<TooltipData>> tooltips;
};

}  // namespace Tooltips
