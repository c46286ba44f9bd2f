#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Assets::Scripts::Quests {

// Values by key, enumerated in the order they were added. `Value` is a pointer or a unique_ptr.
template <class Key, class Value>
class KeyedList {
public:
    using Entry = std::pair<Key, Value>;

    // False, and nothing added, when the key is taken.
    bool Add(Key key, Value value) {
        if (!index_.try_emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // The value under the key; null when there is none.
    auto Find(const Key& key) const -> decltype(&*std::declval<const Value&>()) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &*entries_[found->second].second;
    }
    bool Contains(const Key& key) const { return index_.count(key) != 0; }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t position) const { return entries_[position]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> index_;
};

}  // namespace Assets::Scripts::Quests
