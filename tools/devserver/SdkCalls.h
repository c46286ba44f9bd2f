#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One SDK call of a game run as the local server keeps it: whose run (the account, "device" before the
// login), the SDK, the method, the arguments as the JSON array text they came in, the handle and the game's
// clock in milliseconds since 1970.
struct SdkCallRow {
    std::string owner;
    std::string sink;
    std::string method;
    std::string arguments;
    std::string handle;
    std::int64_t time = 0;
};

// The calls of a "POST /sdk/calls" body, checked whole: {"owner": text, "calls": [call, ...]} with 1 to
// kMaxCalls calls, each {"sink": text, "method": text, "arguments": [argument, ...], "handle": text, "time":
// whole number from 0}, an argument null, a text, number or bool, or a parameter set (an array of up to
// kMaxParameters [text, null/text/number/bool] pairs); texts non-empty (but argument texts) and bounded.
// None, with the reason, for anything else.
class SdkCallBatch {
public:
    static constexpr std::size_t kMaxCalls = 500;
    static constexpr std::size_t kMaxName = 128;
    static constexpr std::size_t kMaxArguments = 16;
    static constexpr std::size_t kMaxParameters = 32;

    static std::optional<std::vector<SdkCallRow>> Read(std::string_view body, std::string& error);
    // Stores the calls in order in one transaction; false (nothing stored) when it fails.
    static bool Store(sqlite3* db, const std::vector<SdkCallRow>& calls, std::string& error);
};

// Which stored calls `devserver events` prints.
struct SdkCallFilter {
    // "YYYY-MM-DD", a UTC day of the calls' time.
    std::optional<std::string> day;
    std::optional<std::string> sink;
};

// Hands the line of every stored call that passes the filter to `line`, in stored order; false, with the
// reason, when the filter or the database cannot be read.
bool ListSdkCalls(sqlite3* db, const SdkCallFilter& filter,
                  const std::function<void(const std::string&)>& line, std::string& error);
// "2026-12-31 17:20:01.250 <owner> <sink> <method>(<argument>, ...)": texts quoted as JSON, and each map text
// of a back-office "sendEvent" and each parameter set as {key = value, ...} in wire order.
std::string SdkCallLine(const SdkCallRow& call);
