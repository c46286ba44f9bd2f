#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "support/AnalyticsRecorder.h"

namespace TestSupport {

// One entry of a back-office event as it went out: its map ('D' numbers, 'L' whole numbers, 'S' texts), key
// and text.
struct WireEntry {
    char map;
    std::string key;
    std::string text;
    bool operator==(const WireEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const WireEntry& e) {
    return out << e.map << ":" << e.key << "=" << e.text;
}

// The entries of a "sendEvent" call, map by map.
inline std::vector<WireEntry> WireEntries(const Platform::SdkCall& call) {
    std::vector<WireEntry> entries;
    const char maps[] = {'D', 'L', 'S'};
    for (std::size_t map = 0; map < 3; ++map)
        for (auto& [key, text] : MapEntries(AnalyticsRecorder::Argument(call, map + 1)))
            entries.push_back({maps[map], key, text});
    return entries;
}

// The entries in the order the event puts them, regrouped map by map as the wire carries them.
inline std::vector<WireEntry> ByMap(std::vector<WireEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const WireEntry& a, const WireEntry& b) {
        const std::string order = "DLS";
        return order.find(a.map) < order.find(b.map);
    });
    return entries;
}

// The back-office analytics lines logged.
inline std::vector<std::string> BackOfficeLines(const Engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& message : log.Messages())
        if (message.starts_with("[x] ANALYTICS (BackOffice) >> ")) lines.push_back(message);
    return lines;
}

// The one event the recorder took: its name, its entries in the order the event put them (checked map by
// map) and its one log line.
inline void ExpectOneEvent(const AnalyticsRecorder& recorder, const Engine::LogCapture& log,
                           const std::string& event, const std::vector<WireEntry>& entries,
                           const std::string& line) {
    const auto calls = recorder.Calls("sendEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(AnalyticsRecorder::Argument(calls[0], 0), event);
    EXPECT_EQ(WireEntries(calls[0]), ByMap(entries));
    EXPECT_EQ(BackOfficeLines(log), std::vector<std::string>{line});
}

using MapEntryList = std::vector<std::pair<std::string, std::string>>;

// One back-office event as a table row: how to send it, and the call and line it must give.
struct SentEventCase {
    const char* name;
    std::function<void()> send;
    std::string event;
    MapEntryList longs;    // the whole numbers, in order
    MapEntryList strings;  // the texts, in order
    std::string line;
};

// Sends the case alone and checks its one event: no doubles, the long and string maps in order, its line.
inline void ExpectSent(const SentEventCase& c, AnalyticsRecorder& recorder, Engine::LogCapture& log) {
    SCOPED_TRACE(c.name);
    recorder.Clear();
    log.Clear();
    c.send();
    std::vector<WireEntry> entries;
    for (const auto& [key, text] : c.longs) entries.push_back({'L', key, text});
    for (const auto& [key, text] : c.strings) entries.push_back({'S', key, text});
    ExpectOneEvent(recorder, log, c.event, entries, c.line);
}

}  // namespace TestSupport
