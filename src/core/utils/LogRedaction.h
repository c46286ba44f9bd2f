#pragma once

#include <string>
#include <string_view>

// Masks what a log line may carry of a secret: the value after a token, session, secret, password, key,
// signature or authorization name ("token=…", "\"session\": \"…\"", "Authorization: Basic …") becomes "***".
class LogRedaction {
public:
    LogRedaction() = delete;

    static std::string Redact(std::string_view line);
};
