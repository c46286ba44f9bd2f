/*
 * Judges a typed character by the whole text it would produce, not by the character alone.
 */
#include "ui/NameInputFilter.h"

#include <algorithm>

NameInputFilter::NameInputFilter()
    : _symbolsRegex(std::string("^[") + VALID_SYMBOLS + "]*$"),
      _firstNoSpaceRegex("^[^ ]"),
      _multipleSpaces("[ ]{2,}") {}

char32_t NameInputFilter::OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) const {
    std::u32string candidate = Engine::Text::ToCodePoints(text);
    // An index past the end appends; a negative one inserts at the front.
    const auto at = static_cast<std::size_t>(std::clamp(charIndex, 0, static_cast<int>(candidate.size())));
    candidate.insert(at, 1, addedChar);
    const std::string utf8 = Engine::Text::ToUtf8(candidate);
    // A space typed at index 1 of "a b" makes two in a row and is refused.
    const bool allowed =
        _symbolsRegex.IsMatch(utf8) && _firstNoSpaceRegex.IsMatch(utf8) && !_multipleSpaces.IsMatch(utf8);
    return allowed ? addedChar : U'\0';
}
