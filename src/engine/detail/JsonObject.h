#pragma once

// Storage of the members of a JSON object for nlohmann's basic_json: insertion order, keys that move with
// their members (so growth moves members instead of copying them), and a hash index once an object is wide.

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/JsonFwd.h"

namespace Engine::detail {

// Positions of members by key hash: open addressing over a power-of-two table with room for twice the
// members.
class JsonKeyIndex {
public:
    static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    bool Empty() const { return slots_.empty(); }
    void Clear() {
        slots_.clear();
        count_ = 0;
    }

    // The position of `key`, or SIZE_MAX; keyAt(position) gives the key stored at a position.
    template <class KeyAt>
    std::size_t Find(std::string_view key, std::size_t hash, const KeyAt& keyAt) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position == 0) return SIZE_MAX;
            if (slot.hash == hash && keyAt(slot.position - 1) == key) return slot.position - 1;
        }
    }

    void Add(std::size_t position, std::size_t hash) {
        if ((count_ + 1) * 2 > slots_.size()) Resize(std::max<std::size_t>(64, slots_.size() * 2));
        Place(position, hash);
    }

private:
    struct Slot {
        std::size_t hash = 0;
        std::size_t position = 0;  // member position + 1; 0 marks an empty slot
    };

    void Place(std::size_t position, std::size_t hash) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        while (slots_[i].position != 0) i = (i + 1) & mask;
        slots_[i] = {hash, position + 1};
        ++count_;
    }

    void Resize(std::size_t size) {
        std::vector<Slot> old(size);
        old.swap(slots_);
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.position != 0) Place(slot.position - 1, slot.hash);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// The object type of Engine::Json. Lookups scan the members of small objects and use the index from
// kIndexFrom members on; every change that is not an insertion at the end rebuilds the index.
template <class Key, class T, class IgnoredLess, class IgnoredAllocator>
class JsonObjectMap {
    static_assert(std::is_same_v<Key, std::string>, "JSON object keys are strings");

public:
    static constexpr std::size_t kIndexFrom = 16;

    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using Container = std::vector<value_type>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using key_compare = std::equal_to<>;

    JsonObjectMap() = default;
    template <class It>
    JsonObjectMap(It first, It last) {
        insert(first, last);
    }
    JsonObjectMap(std::initializer_list<value_type> init) { insert(init.begin(), init.end()); }
    JsonObjectMap(const JsonObjectMap& other) : members_(other.members_) { Reindex(); }
    JsonObjectMap(JsonObjectMap&& other) noexcept = default;
    JsonObjectMap& operator=(const JsonObjectMap& other) {
        if (this != &other) {
            members_ = other.members_;
            Reindex();
        }
        return *this;
    }
    JsonObjectMap& operator=(JsonObjectMap&& other) noexcept = default;

    iterator begin() noexcept { return members_.begin(); }
    iterator end() noexcept { return members_.end(); }
    const_iterator begin() const noexcept { return members_.begin(); }
    const_iterator end() const noexcept { return members_.end(); }
    const_iterator cbegin() const noexcept { return members_.cbegin(); }
    const_iterator cend() const noexcept { return members_.cend(); }
    size_type size() const noexcept { return members_.size(); }
    size_type max_size() const noexcept { return members_.max_size(); }
    bool empty() const noexcept { return members_.empty(); }

    iterator find(std::string_view key) { return begin() + static_cast<difference_type>(Position(key)); }
    const_iterator find(std::string_view key) const {
        return begin() + static_cast<difference_type>(Position(key));
    }
    size_type count(std::string_view key) const { return Position(key) == size() ? 0 : 1; }

    T& at(std::string_view key) { return const_cast<T&>(std::as_const(*this).at(key)); }
    const T& at(std::string_view key) const {
        const std::size_t p = Position(key);
        if (p == size()) throw std::out_of_range("key not found");
        return members_[p].second;
    }
    T& operator[](std::string_view key) { return emplace(key, T{}).first->second; }
    const T& operator[](std::string_view key) const { return at(key); }

    // A new member at the end; an existing key keeps its member and gets nothing from the arguments.
    template <class K, class... Args>
    std::pair<iterator, bool> emplace(K&& key, Args&&... args) {
        const std::string_view view(key);
        const std::size_t hash = index_.Empty() ? 0 : JsonKeyIndex::Hash(view);
        const std::size_t p = index_.Empty() ? Scan(view) : Lookup(view, hash);
        if (p != size()) return {begin() + static_cast<difference_type>(p), false};
        members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        Indexed(hash);
        return {std::prev(end()), true};
    }
    std::pair<iterator, bool> insert(const value_type& value) { return emplace(value.first, value.second); }
    std::pair<iterator, bool> insert(value_type&& value) {
        return emplace(std::move(value.first), std::move(value.second));
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    size_type erase(std::string_view key) {
        const std::size_t p = Position(key);
        if (p == size()) return 0;
        erase(begin() + static_cast<difference_type>(p));
        return 1;
    }
    iterator erase(const_iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(const_iterator first, const_iterator last) {
        const auto it = members_.erase(first, last);
        Reindex();
        return it;
    }
    void clear() noexcept {
        members_.clear();
        index_.Clear();
    }
    void swap(JsonObjectMap& other) noexcept {
        members_.swap(other.members_);
        std::swap(index_, other.index_);
    }

    friend bool operator==(const JsonObjectMap& a, const JsonObjectMap& b) {
        return a.members_ == b.members_;
    }
    friend auto operator<=>(const JsonObjectMap& a, const JsonObjectMap& b) {
        return a.members_ <=> b.members_;
    }

private:
    std::size_t Scan(std::string_view key) const {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (members_[i].first == key) return i;
        return members_.size();
    }
    std::size_t Lookup(std::string_view key, std::size_t hash) const {
        const std::size_t p =
            index_.Find(key, hash, [this](std::size_t i) -> const Key& { return members_[i].first; });
        return p == SIZE_MAX ? members_.size() : p;
    }
    std::size_t Position(std::string_view key) const {
        return index_.Empty() ? Scan(key) : Lookup(key, JsonKeyIndex::Hash(key));
    }
    // Takes the member just added at the end into the index (the hash is its key's when the index exists).
    void Indexed(std::size_t hash) {
        if (!index_.Empty())
            index_.Add(members_.size() - 1, hash);
        else if (members_.size() >= kIndexFrom)
            Reindex();
    }
    void Reindex() {
        index_.Clear();
        if (members_.size() < kIndexFrom) return;
        for (std::size_t i = 0; i < members_.size(); ++i)
            index_.Add(i, JsonKeyIndex::Hash(members_[i].first));
    }

    Container members_;
    JsonKeyIndex index_;
};

}  // namespace Engine::detail
