#include "core/helpers/StringExtensions.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

std::string StringExtensions::ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string StringExtensions::UnescapeXML(std::string text) {
    static constexpr std::array<std::pair<std::string_view, char>, 5> kEntities = {{
        {"&apos;", '\''},
        {"&quot;", '"'},
        {"&gt;", '>'},
        {"&lt;", '<'},
        {"&amp;", '&'},
    }};
    // One pass, writing over the text behind the reading point. No character an entity stands for occurs in
    // another entity, so this gives what replacing each entity over the whole text in turn gives.
    const std::string_view in = text;
    std::size_t out = 0;
    for (std::size_t at = 0; at < in.size();) {
        char c = in[at];
        std::size_t length = 1;
        if (c == '&')
            for (const auto& [entity, character] : kEntities)
                if (in.substr(at).starts_with(entity)) {
                    c = character;
                    length = entity.size();
                    break;
                }
        text[out++] = c;
        at += length;
    }
    text.resize(out);
    return text;
}
