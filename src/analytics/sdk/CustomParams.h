#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BackOfficeSDK {

// A map kept in the order its keys were first put; putting a key again replaces the value in place.
template <class T>
class InsertionMap {
public:
    using Entry = std::pair<std::string, T>;

    void Put(std::string_view key, T value) {
        for (Entry& entry : entries_)
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        entries_.emplace_back(std::string(key), std::move(value));
    }
    const T* Find(std::string_view key) const {
        for (const Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    std::size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// The parameters of one back-office event: numbers, whole numbers (ints and bools too) and texts, each in a
// map of its own.
class CustomParams {
public:
    void PutInt(std::string_view key, int value) { longs_.Put(key, value); }
    void PutLong(std::string_view key, std::int64_t value) { longs_.Put(key, value); }
    void PutBool(std::string_view key, bool value) { longs_.Put(key, value ? 1 : 0); }
    void PutDouble(std::string_view key, double value) { doubles_.Put(key, value); }
    void PutString(std::string_view key, std::optional<std::string> value) {
        strings_.Put(key, std::move(value));
    }

    // The whole number cut to 32 bits; 0 when absent.
    int GetInt(std::string_view key) const { return static_cast<int>(GetLong(key)); }
    std::int64_t GetLong(std::string_view key) const;
    // True only for a stored 1.
    bool GetBool(std::string_view key) const { return GetLong(key) == 1; }
    std::optional<std::string> GetString(std::string_view key) const;
    double GetDouble(std::string_view key) const;

    bool ContainsInt(std::string_view key) const { return longs_.Find(key) != nullptr; }
    bool ContainsLong(std::string_view key) const { return longs_.Find(key) != nullptr; }
    bool ContainsBool(std::string_view key) const { return longs_.Find(key) != nullptr; }
    bool ContainsString(std::string_view key) const { return strings_.Find(key) != nullptr; }
    bool ContainsDouble(std::string_view key) const { return doubles_.Find(key) != nullptr; }
    std::size_t Size() const { return doubles_.size() + longs_.size() + strings_.size(); }

    const InsertionMap<double>& MapDouble() const { return doubles_; }
    const InsertionMap<std::int64_t>& MapLong() const { return longs_; }
    const InsertionMap<std::optional<std::string>>& MapString() const { return strings_; }

    std::string DoubleMap() const { return MapToString(doubles_); }
    std::string LongMap() const { return MapToString(longs_); }
    std::string StringMap() const { return MapToString(strings_); }

    // Ends every entry, the last too.
    static constexpr std::string_view kSeparator = "bo_sep\n";

    // "key=value" and the separator for each entry in order. In values a line feed or carriage return becomes
    // a blank and "bo_sep" becomes "bo-sep", so that no value splits its entry.
    template <class T>
    static std::string MapToString(const InsertionMap<T>& map);

private:
    InsertionMap<double> doubles_;
    InsertionMap<std::int64_t> longs_;
    InsertionMap<std::optional<std::string>> strings_;
};

// The text of one value in a map text.
std::string ValueText(double value);
std::string ValueText(std::int64_t value);
std::string ValueText(const std::optional<std::string>& value);

template <class T>
std::string CustomParams::MapToString(const InsertionMap<T>& map) {
    std::string text;
    for (const auto& [key, value] : map) {
        text += key;
        text += '=';
        text += ValueText(value);
        text += kSeparator;
    }
    return text;
}

}  // namespace BackOfficeSDK
