#pragma once

#include <string>
#include <utility>

// Rich-text colour tags.
class UITextMultyColor {
public:
    static constexpr const char* COLOR_BROWN_KEY = "#937CCCFF";
    static constexpr const char* COLOR_RED_KEY = "#FF0000";
    static constexpr const char* COLOR_LIGHT_RED_KEY = "#B617D0FF";

    // (text, colour) pairs.
    using ColoredText = std::pair<std::string, std::string>;

    // "<color=" + colour + ">".
    static std::string GetTagFromColor(const std::string& color) { return "<color=" + color + ">"; }
    // Both texts after their colour tags, joined, without closing tags.
    static std::string GetStringWithColorKeys(const ColoredText& firstPartData,
                                              const ColoredText& secondPartData) {
        return GetTagFromColor(firstPartData.second) + firstPartData.first +
               GetTagFromColor(secondPartData.second) + secondPartData.first;
    }
};
