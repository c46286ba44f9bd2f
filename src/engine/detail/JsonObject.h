#pragma once

// Storage of the members of a JSON object for nlohmann's basic_json: insertion order, keys that move with
// their members (so growth moves members instead of copying them), and a hash index once an object is wide.
// A removed member leaves a gap that iteration passes over; the gaps are closed once they are as many as the
// members, so that removing the members one by one costs the same per member at any width.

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

    // Takes out the entry of a position; the entries after it in its run move back into the freed slot.
    void Remove(std::size_t position, std::size_t hash) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        while (slots_[i].position != position + 1) i = (i + 1) & mask;
        for (std::size_t j = (i + 1) & mask; slots_[j].position != 0; j = (j + 1) & mask) {
            const std::size_t home = slots_[j].hash & mask;
            // The entry at j may fill the hole at i unless its home lies cyclically in (i, j].
            if (((j - home) & mask) >= ((j - i) & mask)) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = {};
        --count_;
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
// kIndexFrom members on; every change that is not an insertion at the end or a removal rebuilds the index.
template <class Key, class T, class IgnoredLess, class IgnoredAllocator>
class JsonObjectMap {
    static_assert(std::is_same_v<Key, std::string>, "JSON object keys are strings");

public:
    static constexpr std::size_t kIndexFrom = 16;

    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using Container = std::vector<value_type>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using key_compare = std::equal_to<>;

    // Walks the members in order, passing over the gaps of removed ones.
    template <bool Const>
    class Iterator {
        using Map = std::conditional_t<Const, const JsonObjectMap, JsonObjectMap>;

    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = JsonObjectMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;

        Iterator() = default;
        Iterator(Map* map, std::size_t position) : map_(map), position_(position) {}
        template <bool C = Const, std::enable_if_t<C, int> = 0>
        Iterator(const Iterator<false>& other) : map_(other.map_), position_(other.position_) {}

        reference operator*() const { return map_->members_[position_]; }
        pointer operator->() const { return &map_->members_[position_]; }
        Iterator& operator++() {
            position_ = map_->Live(position_ + 1);
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        Iterator& operator--() {
            do --position_;
            while (map_->IsGap(position_));
            return *this;
        }
        Iterator operator--(int) {
            Iterator old = *this;
            --*this;
            return old;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.position_ == b.position_; }
        std::size_t position() const { return position_; }

    private:
        friend class Iterator<!Const>;
        Map* map_ = nullptr;
        std::size_t position_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    JsonObjectMap() = default;
    template <class It>
    JsonObjectMap(It first, It last) {
        insert(first, last);
    }
    JsonObjectMap(std::initializer_list<value_type> init) { insert(init.begin(), init.end()); }
    JsonObjectMap(const JsonObjectMap& other) { CopyFrom(other); }
    JsonObjectMap(JsonObjectMap&& other) noexcept { swap(other); }
    JsonObjectMap& operator=(const JsonObjectMap& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    JsonObjectMap& operator=(JsonObjectMap&& other) noexcept {
        if (this != &other) {
            clear();
            swap(other);
        }
        return *this;
    }

    iterator begin() noexcept { return {this, Live(0)}; }
    iterator end() noexcept { return {this, members_.size()}; }
    const_iterator begin() const noexcept { return {this, Live(0)}; }
    const_iterator end() const noexcept { return {this, members_.size()}; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    size_type size() const noexcept { return members_.size() - gapCount_; }
    size_type max_size() const noexcept { return members_.max_size(); }
    bool empty() const noexcept { return size() == 0; }

    iterator find(std::string_view key) { return {this, Position(key)}; }
    const_iterator find(std::string_view key) const { return {this, Position(key)}; }
    size_type count(std::string_view key) const { return Position(key) == members_.size() ? 0 : 1; }

    T& at(std::string_view key) { return const_cast<T&>(std::as_const(*this).at(key)); }
    const T& at(std::string_view key) const {
        const std::size_t p = Position(key);
        if (p == members_.size()) throw std::out_of_range("key not found");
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
        if (p != members_.size()) return {iterator(this, p), false};
        members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                              std::forward_as_tuple(std::forward<Args>(args)...));
        if (!gaps_.empty()) gaps_.push_back(false);
        Indexed(hash);
        return {iterator(this, members_.size() - 1), true};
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
        if (p == members_.size()) return 0;
        erase(const_iterator(this, p));
        return 1;
    }
    iterator erase(const_iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(const_iterator first, const_iterator last) {
        if (gaps_.empty()) gaps_.assign(members_.size(), false);
        for (std::size_t p = first.position(); p < last.position(); ++p) {
            if (gaps_[p]) continue;
            if (!index_.Empty()) index_.Remove(p, JsonKeyIndex::Hash(members_[p].first));
            members_[p] = {};
            gaps_[p] = true;
            ++gapCount_;
        }
        std::size_t next = Live(last.position());
        if (gapCount_ * 2 >= members_.size()) next = CloseGaps(next);
        return {this, next};
    }
    void clear() noexcept {
        members_.clear();
        gaps_.clear();
        gapCount_ = 0;
        index_.Clear();
    }
    void swap(JsonObjectMap& other) noexcept {
        members_.swap(other.members_);
        gaps_.swap(other.gaps_);
        std::swap(gapCount_, other.gapCount_);
        std::swap(index_, other.index_);
    }

    friend bool operator==(const JsonObjectMap& a, const JsonObjectMap& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
    }
    friend auto operator<=>(const JsonObjectMap& a, const JsonObjectMap& b) {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    void CopyFrom(const JsonObjectMap& other) {
        clear();
        members_.reserve(other.size());
        for (const value_type& member : other) members_.push_back(member);
        Reindex();
    }
    bool IsGap(std::size_t p) const { return !gaps_.empty() && gaps_[p]; }
    // The first member at or after p, or the end.
    std::size_t Live(std::size_t p) const {
        if (gapCount_ == 0) return p;
        while (p < members_.size() && gaps_[p]) ++p;
        return p;
    }
    // Moves the members over the gaps and rebuilds the index; gives the new position of the one at p.
    std::size_t CloseGaps(std::size_t p) {
        std::size_t kept = 0, moved = members_.size();
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (i == p) moved = kept;
            if (gaps_[i]) continue;
            if (kept != i) members_[kept] = std::move(members_[i]);
            ++kept;
        }
        members_.resize(kept);
        gaps_.clear();
        gapCount_ = 0;
        Reindex();
        return std::min(moved, members_.size());
    }
    std::size_t Scan(std::string_view key) const {
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (!IsGap(i) && members_[i].first == key) return i;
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
        else if (size() >= kIndexFrom)
            Reindex();
    }
    void Reindex() {
        index_.Clear();
        if (size() < kIndexFrom) return;
        for (std::size_t i = 0; i < members_.size(); ++i)
            if (!IsGap(i)) index_.Add(i, JsonKeyIndex::Hash(members_[i].first));
    }

    Container members_;
    std::vector<bool> gaps_;  // empty until a member is removed
    std::size_t gapCount_ = 0;
    JsonKeyIndex index_;
};

}  // namespace Engine::detail
