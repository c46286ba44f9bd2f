/*
 * Turns a JSON batch of SDK calls into rows of the sdk_calls table, and turns stored rows back
 * into readable lines. SdkCallBatch::Read checks the body and builds the rows, Store inserts them
 * in one transaction, and ListSdkCalls selects them by day and sink and formats each through
 * SdkCallLine. The arguments travel as JSON text in between, so the printing side parses them
 * again. Shapes and ranges are checked in Read alone; the formatting of parameter sets and times
 * relies on them.
 */
#include "devserver/SdkCalls.h"

#include <algorithm>
#include <ctime>

#include "devserver/GameDatabase.h"
#include "engine/Json.h"
#include "engine/Text.h"

namespace {

// The length is counted in bytes, and `out` is already overwritten when an empty or overlong text
// is refused, so callers must not use it after false.
bool IsName(const Engine::Json& json, const char* key, std::string& out) {
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return !out.empty() && out.size() <= SdkCallBatch::kMaxName;
}

// The entries of a back-office map text ("key=value" each ended by "bo_sep" and a line feed); none when the
// text is not one.
std::optional<std::string> DecodedMap(std::string_view text) {
    constexpr std::string_view kSeparator = "bo_sep\n";
    std::string out = "{";
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find(kSeparator);
        const std::size_t equals = text.find('=');
        // npos is the largest size, so a missing '=' also compares greater than `end`; so does an
        // '=' that belongs to a later entry. Text left over without a closing separator fails here
        // too.
        if (end == std::string_view::npos || equals > end) return std::nullopt;
        out += first ? "" : ", ";
        out += text.substr(0, equals);
        out += " = ";
        // The split is at the first '=', so a value may hold more of them: "a=1=2bo_sep\n" gives
        // "{a = 1=2}".
        out += text.substr(equals + 1, end - equals - 1);
        first = false;
        text.remove_prefix(end + kSeparator.size());
    }
    return out + "}";
}

bool IsScalar(const Engine::Json& json) {
    return json.is_null() || json.is_string() || json.is_number() || json.is_boolean();
}

// A parameter set: an array of at most kMaxParameters [text key, scalar value] pairs.
bool IsParameterSet(const Engine::Json& json) {
    // There is no lower bound: an empty array passes and is later printed as "{}".
    if (!json.is_array() || json.size() > SdkCallBatch::kMaxParameters) return false;
    return std::all_of(json.begin(), json.end(), [](const Engine::Json& entry) {
        return entry.is_array() && entry.size() == 2 && entry[0].is_string() && IsScalar(entry[1]);
    });
}

// Indexes every entry as [text, value] without looking, so the set must have the shape
// IsParameterSet accepts. Keys are written bare and values as JSON: [["level", 3], ["mode",
// "easy"]] gives {level = 3, mode = "easy"}.
std::string ParameterSetText(const Engine::Json& set) {
    std::string out = "{";
    for (std::size_t i = 0; i < set.size(); ++i)
        out += (i ? ", " : "") + set[i][0].get<std::string>() + " = " + Engine::DumpJson(set[i][1]);
    return out + "}";
}

std::string TimeText(std::int64_t ms) {
    // The time is split into whole seconds for the calendar part and a remainder for the fraction:
    // 1250 ms is second 1 and ".250". This needs a time from 0 up, which Read ensures, as a
    // negative one would leave a negative remainder.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03d", static_cast<int>(ms % 1000));
    return std::string(text) + millis;
}

}  // namespace

// One bad call refuses the whole batch: the rows built so far are dropped and `error` names the
// first problem found.
std::optional<std::vector<SdkCallRow>> SdkCallBatch::Read(std::string_view body, std::string& error) {
    const std::optional<Engine::Json> json = Engine::ParseJson(body, &error);
    if (!json) return std::nullopt;
    std::string owner;
    if (!json->is_object() || !IsName(*json, "owner", owner)) {
        error = "a batch is an object with an owner";
        return std::nullopt;
    }
    const auto calls = json->find("calls");
    if (calls == json->end() || !calls->is_array() || calls->empty() || calls->size() > kMaxCalls) {
        error = "a batch holds 1 to " + std::to_string(kMaxCalls) + " calls";
        return std::nullopt;
    }
    std::vector<SdkCallRow> rows;
    rows.reserve(calls->size());
    for (const Engine::Json& call : *calls) {
        SdkCallRow row{owner, {}, {}, {}, {}, 0};
        // The rows accepted so far give the index of the current call, so messages count from 0
        // and the second call is "call 1".
        const std::string at = "call " + std::to_string(rows.size());
        if (!call.is_object() || !IsName(call, "sink", row.sink) || !IsName(call, "method", row.method) ||
            !IsName(call, "handle", row.handle)) {
            error = at + " lacks its sink, method or handle";
            return std::nullopt;
        }
        const auto arguments = call.find("arguments");
        if (arguments == call.end() || !arguments->is_array() || arguments->size() > kMaxArguments) {
            error = at + " lacks its arguments";
            return std::nullopt;
        }
        for (const Engine::Json& argument : *arguments)
            if (!IsScalar(argument) && !IsParameterSet(argument)) {
                error = at + " has an argument that is no text, number, bool or parameter set";
                return std::nullopt;
            }
        const auto time = call.find("time");
        // Fractions and negative numbers are refused; a signed integer is accepted when it is not
        // below 0.
        if (time == call.end() ||
            !(time->is_number_unsigned() || (time->is_number_integer() && *time >= 0))) {
            error = at + " lacks its time";
            return std::nullopt;
        }
        // The column and the row hold a signed 64-bit time. An unsigned 9223372036854775808 would
        // not fit the conversion below, so it has to be refused first.
        if (time->is_number_unsigned() &&
            time->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            error = at + " has a time out of range";
            return std::nullopt;
        }
        row.time = time->get<std::int64_t>();
        // Written out from the parsed array, so the stored text is valid JSON that SdkCallLine can
        // parse again.
        row.arguments = Engine::DumpJson(*arguments);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool SdkCallBatch::Store(sqlite3* db, const std::vector<SdkCallRow>& calls, std::string& error) {
    Transaction transaction(db, true);
    if (!transaction.Began()) {
        error = sqlite3_errmsg(db);
        return false;
    }
    for (const SdkCallRow& call : calls) {
        Statement insert(db,
                         "INSERT INTO sdk_calls (owner, sink, method, arguments, handle, time) "
                         "VALUES (?, ?, ?, ?, ?, ?)");
        if (!insert.Bind(call.owner)
                 .Bind(call.sink)
                 .Bind(call.method)
                 .Bind(call.arguments)
                 .Bind(call.handle)
                 .Bind(call.time)
                 .Run()) {
            // sqlite3_errmsg describes the connection's latest call, so its text is copied before
            // the statement and the transaction go out of scope. Returning here skips Commit,
            // which is what keeps the earlier rows of the batch from being stored.
            error = sqlite3_errmsg(db);
            return false;
        }
    }
    if (transaction.Commit()) return true;
    error = sqlite3_errmsg(db);
    return false;
}

bool ListSdkCalls(sqlite3* db, const SdkCallFilter& filter,
                  const std::function<void(const std::string&)>& line, std::string& error) {
    std::int64_t from = 0, to = INT64_MAX;
    if (filter.day) {
        const std::optional<Engine::Date> day = Engine::Text::ParseDateExact(*filter.day, "yyyy-MM-dd");
        if (!day) {
            error = "the day is not YYYY-MM-DD: " + *filter.day;
            return false;
        }
        from = day->UnixSeconds() * 1000;
        // The end is exclusive, so a call at midnight belongs to the new day alone: 1970-01-02
        // covers 86400000 up to, but not including, 172800000.
        to = from + 86'400'000;
    }
    Statement select(db,
                     "SELECT owner, sink, method, arguments, handle, time FROM sdk_calls "
                     "WHERE time >= ? AND time < ? AND (? = 0 OR sink = ?) ORDER BY id");
    // The third value switches the sink test: with 0 the OR is true for every row and the fourth
    // value does not matter, with 1 the sink must match exactly. One statement thus serves both
    // cases.
    select.Bind(from).Bind(to).Bind(std::int64_t{filter.sink ? 1 : 0}).Bind(filter.sink.value_or(""));
    while (select.Next())
        line(SdkCallLine(
            {select.Text(0), select.Text(1), select.Text(2), select.Text(3), select.Text(4), select.Int(5)}));
    // Next ends the loop on a failure as well as after the last row, so only Failed tells the two
    // apart. Lines handed out before a failure are not taken back.
    if (!select.Failed()) return true;
    error = sqlite3_errmsg(db);
    return false;
}

std::string SdkCallLine(const SdkCallRow& call) {
    std::string text = TimeText(call.time) + " " + call.owner + " " + call.sink + " " + call.method + "(";
    std::string error;
    const std::optional<Engine::Json> arguments = Engine::ParseJson(call.arguments, &error);
    // Map texts are looked for in this one method only; elsewhere a text of the same form is
    // printed as plain JSON.
    const bool maps = call.sink == "BackOffice" && call.method == "sendEvent";
    // Stored arguments that do not parse to an array leave the parentheses empty; the line is
    // still produced.
    if (arguments && arguments->is_array())
        for (std::size_t i = 0; i < arguments->size(); ++i) {
            const Engine::Json& argument = (*arguments)[i];
            text += i ? ", " : "";
            std::optional<std::string> map;
            // The first argument is never decoded, and a later one that is not a map falls back to
            // JSON. Thus ["open", "a=1bo_sep\n"] prints as ("open", {a = 1}).
            if (maps && i > 0 && argument.is_string()) map = DecodedMap(argument.get<std::string>());
            if (argument.is_array()) map = ParameterSetText(argument);
            text += map ? *map : Engine::DumpJson(argument);
        }
    return text + ")";
}
