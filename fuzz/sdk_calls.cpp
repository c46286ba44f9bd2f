// A batch of the game's SDK calls as the devserver reads it: refused whole or read call by call, every call
// with its names and a time from 0; a read batch's calls print, and the game's batch of the calls read back
// reads the same.

#include "FuzzSupport.h"
#include "devserver/SdkCalls.h"
#include "engine/Json.h"
#include "platform/SdkCallLog.h"

// Accepted rows are rebuilt as Platform::SdkCall values, written by BatchText and read a second
// time, so reader and writer are held to the same format.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    std::string error;
    const auto rows = SdkCallBatch::Read(Fuzz::AsText(data, size), error);
    if (!rows) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    FUZZ_CHECK(!rows->empty() && rows->size() <= SdkCallBatch::kMaxCalls);
    std::vector<Platform::SdkCall> calls;
    for (const SdkCallRow& row : *rows) {
        FUZZ_CHECK(!row.owner.empty() && !row.sink.empty() && !row.method.empty() && !row.handle.empty());
        // One owner for all rows is what lets the rewrite below pass the first row's owner for the
        // whole batch.
        FUZZ_CHECK(row.time >= 0 && row.owner == rows->front().owner);
        FUZZ_CHECK(!SdkCallLine(row).empty());
        // A row carries its arguments as JSON text, which is parsed again here to rebuild typed
        // values.
        const auto arguments = Engine::ParseJson(row.arguments, &error);
        FUZZ_CHECK(arguments && arguments->is_array());
        Platform::SdkCall call{row.sink, row.method, {}, row.handle, row.time};
        // A parsed non-negative integer counts as unsigned and falls through to double, so 5
        // becomes 5.0 while -5 stays an int64. This also keeps values above the int64 range out of
        // that branch. Null, arrays and objects give an empty value.
        const auto value = [](const Engine::Json& json) -> Platform::SdkValue {
            if (json.is_string()) return json.get<std::string>();
            if (json.is_boolean()) return json.get<bool>();
            if (json.is_number_integer() && !json.is_number_unsigned()) return json.get<std::int64_t>();
            if (json.is_number()) return json.get<double>();
            return {};
        };
        for (const Engine::Json& argument : *arguments) {
            if (argument.is_array()) {
                Platform::SdkParameters set;
                // Entries are [name, value] pairs: ["level", 3] adds "level" with 3.0. A shorter
                // entry or a name that is not text would throw here, uncaught.
                for (const Engine::Json& entry : argument)
                    set.emplace_back(entry.at(0).get<std::string>(), value(entry.at(1)));
                call.arguments.emplace_back(std::move(set));
            } else if (argument.is_string())
                call.arguments.emplace_back(argument.get<std::string>());
            else if (argument.is_boolean())
                call.arguments.emplace_back(argument.get<bool>());
            else if (argument.is_number())
                call.arguments.emplace_back(argument.get<double>());
            else
                call.arguments.emplace_back();
        }
        calls.push_back(std::move(call));
    }
    // front() relies on the batch having been checked as non-empty above.
    const auto again = SdkCallBatch::Read(Platform::SdkCallLog::BatchText(rows->front().owner, calls), error);
    FUZZ_CHECK(again && again->size() == rows->size());
    // Equal sizes, checked just before, keep the index valid in both lists; arguments are not
    // compared.
    for (std::size_t i = 0; i < rows->size(); ++i)
        FUZZ_CHECK((*again)[i].method == (*rows)[i].method && (*again)[i].time == (*rows)[i].time);
    return 0;
}
