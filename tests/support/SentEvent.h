#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "support/AnalyticsRecorder.h"

namespace TestSupport {

using MapEntryList = std::vector<std::pair<std::string, std::string>>;

// One back-office event as the channel took it and the log showed it.
struct SentEventCase {
    const char* name;
    std::function<void()> send;
    std::string event;
    MapEntryList longs;    // the whole numbers, in order
    MapEntryList strings;  // the texts, in order
    std::string line;
};

// Sends the case and checks the one "sendEvent" call (no doubles, the long and string maps in order) and the
// last log line.
inline void ExpectSent(const SentEventCase& c, AnalyticsRecorder& recorder, const Engine::LogCapture& log) {
    SCOPED_TRACE(c.name);
    recorder.Clear();
    c.send();
    const auto calls = recorder.Calls("sendEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(AnalyticsRecorder::Argument(calls[0], 0), c.event);
    EXPECT_EQ(AnalyticsRecorder::Argument(calls[0], 1), "");
    EXPECT_EQ(MapEntries(AnalyticsRecorder::Argument(calls[0], 2)), c.longs);
    EXPECT_EQ(MapEntries(AnalyticsRecorder::Argument(calls[0], 3)), c.strings);
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_EQ(log.Messages().back(), c.line);
}

}  // namespace TestSupport
