#pragma once

#include <string>

// Text look-up by key and sheet. No language is loaded yet, so every look-up yields the empty text.
class Language {
public:
    Language() = delete;

    static std::string Get(const std::string& key, const std::string& sheet);
};
