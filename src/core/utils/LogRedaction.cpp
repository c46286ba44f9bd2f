#include "core/utils/LogRedaction.h"

#include "engine/Text.h"

namespace {

// A secret's name (case-insensitive, possibly inside a longer name such as "access_token" or "X-Session-Id"),
// an optional closing quote, ":" or "=", an optional opening quote and an optional scheme word ("Bearer",
// "Basic"), then the value up to a quote, white space, "&", ",", ";" or a closing bracket.
const Engine::Regex& SecretPattern() {
    static const Engine::Regex pattern(
        "((?:[A-Za-z0-9_-]*(?:[Tt][Oo][Kk][Ee][Nn]|[Ss][Ee][Ss][Ss][Ii][Oo][Nn]|[Ss][Ee][Cc][Rr][Ee][Tt]|"
        "[Pp][Aa][Ss][Ss][Ww][Oo][Rr][Dd]|[Pp][Aa][Ss][Ss][Pp][Hh][Rr][Aa][Ss][Ee]|[Kk][Ee][Yy]|"
        "[Ss][Ii][Gg][Nn][Aa][Tt][Uu][Rr][Ee]|[Aa][Uu][Tt][Hh][Oo][Rr][Ii][Zz][Aa][Tt][Ii][Oo][Nn])"
        "[A-Za-z0-9_-]*)\"?\\s*[:=]\\s*\"?(?:(?:Bearer|Basic)\\s+)?)([^\"\\s&,;}\\]]+)");
    return pattern;
}

}  // namespace

std::string LogRedaction::Redact(std::string_view line) {
    return SecretPattern().Replace(line,
                                   [](const std::vector<std::string>& match) { return match[1] + "***"; });
}
