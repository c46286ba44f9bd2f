#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>

// The calls a level-play service received, newest last; only the latest ones are kept.
template <class Call = std::string>
class CallRecord {
public:
    static constexpr std::size_t kKept = 256;

    void Record(Call call) {
        calls_.push_back(std::move(call));
        if (calls_.size() > kKept) calls_.pop_front();
    }
    const std::deque<Call>& Calls() const { return calls_; }
    bool Contains(const Call& call) const {
        return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
    }
    void Clear() { calls_.clear(); }

private:
    std::deque<Call> calls_;
};
