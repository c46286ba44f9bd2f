#pragma once

#include <string>

class StringExtensions {
public:
    StringExtensions() = delete;

    // Replaces "&apos;", "&quot;", "&gt;", "&lt;" and "&amp;", in this order, each over the whole text.
    static std::string UnescapeXML(std::string text);
};
