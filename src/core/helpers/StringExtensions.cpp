#include "core/helpers/StringExtensions.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string StringExtensions::UnescapeXML(std::string text) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEntities = {{
        {"&apos;", "'"},
        {"&quot;", "\""},
        {"&gt;", ">"},
        {"&lt;", "<"},
        {"&amp;", "&"},
    }};
    for (const auto& [entity, character] : kEntities) ReplaceAll(text, entity, character);
    return text;
}
