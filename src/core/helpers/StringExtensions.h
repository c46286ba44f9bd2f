#pragma once

#include <string>
#include <string_view>

class StringExtensions {
public:
    StringExtensions() = delete;

    // Replaces "&apos;", "&quot;", "&gt;", "&lt;" and "&amp;" by the characters they stand for, in one
    // left-to-right pass: "&amp;lt;" gives "&lt;".
    static std::string UnescapeXML(std::string text);
    // ASCII letters in lower case; other bytes as they stand.
    static std::string ToLowerAscii(std::string_view text);
};
