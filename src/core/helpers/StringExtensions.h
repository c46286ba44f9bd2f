#pragma once

#include <string>

class StringExtensions {
public:
    StringExtensions() = delete;

    // Replaces "&apos;", "&quot;", "&gt;", "&lt;" and "&amp;" by the characters they stand for, in one
    // left-to-right pass: "&amp;lt;" gives "&lt;".
    static std::string UnescapeXML(std::string text);
};
