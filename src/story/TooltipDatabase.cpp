/*
 * Turns the JSON prompt list into prompt objects and back. Read and Write share the "tooltips" key
 * and leave the single entries to NodeRegistry, so the prompt kinds must be registered first.
 */
#include "story/TooltipDatabase.h"

#include "story/NodeRegistry.h"

namespace Tooltips {

std::shared_ptr<TooltipDatabase> TooltipDatabase::Read(const Engine::Json& doc, std::string& error) {
    auto database = std::make_shared<TooltipDatabase>();
    const auto list = doc.find("tooltips");
    // A missing or null list is an empty database, not an error.
    if (list == doc.end() || list->is_null()) return database;
    if (!list->is_array()) {
        error = "tooltips is not a list";
        return nullptr;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string problem;
        auto tooltip = Assets::Scripts::Cutscene::NodeRegistry::Make<TooltipData>((*list)[i], problem);
        if (!tooltip) {
            // Entries are counted from 1 in the message, so index 2 is reported as entry 3.
            error = "tooltips " + std::to_string(i + 1) + ": " + problem;
            return nullptr;
        }
        database->tooltips.push_back(std::move(tooltip));
    }
    return database;
}

Engine::Json TooltipDatabase::Write() const {
    Engine::Json list = Engine::Json::array();
    for (const auto& tooltip : tooltips)
        list.push_back(Assets::Scripts::Cutscene::NodeRegistry::Write(*tooltip));
    return Engine::Json{{"$type", std::string(TypeName)}, {"tooltips", std::move(list)}};
}

}  // namespace Tooltips
