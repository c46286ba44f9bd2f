#pragma once

#include <string>

#include "engine/Text.h"

// The per-character filter of name fields: Latin and Cyrillic letters with the German, French and Spanish
// accented ones, digits, underscores and single spaces, never starting with a space.
class NameInputFilter {
public:
    // The characters the names may hold, as a regular-expression class body.
    static constexpr const char* VALID_SYMBOLS =
        "a-zA-ZА-Яа-яЁёÄäÖöÜüẞßÀàÂâÆæÇçÉéÈèÊêËëÎîÏïÔôŒœÙùÛûÜüŸÿàèéìíòóùúÁáÉéÍíÑñÓóÚúÜü¿¿0-9_ ";

    NameInputFilter();

    // The character to insert at charIndex (a code-point index into text), or 0 to refuse it.
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) const;

private:
    Engine::Regex _symbolsRegex;
    Engine::Regex _firstNoSpaceRegex;
    Engine::Regex _multipleSpaces;
};
