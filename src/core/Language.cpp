/*
 * Answers each look-up with an empty string, ignoring key and sheet.
 */
#include "core/Language.h"

std::string Language::Get(const std::string&, const std::string&) {
    return {};
}
