#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/helpers/RandFuncs.h"

// An item that carries a weight for WeightedCollection.
class IWeightObject {
public:
    virtual ~IWeightObject() = default;
    virtual float Weight() const = 0;
};

// Items drawn with probability proportional to their weight. Items are values or pointers with Weight().
// The weights are read once, on the first draw; items added later are not drawn by weight until Init.
template <class T>
class WeightedCollection {
public:
    std::vector<T>& Collection() { return collection_; }
    const std::vector<T>& Collection() const { return collection_; }

    void Init() {
        weights_.clear();
        for (const T& item : collection_) weights_.push_back(WeightOf(item));
    }
    // The draws fail with std::out_of_range on an empty collection.
    const T& GetRandomWeightedItem() {
        PrepareWeights();
        return ItemAt(RandFuncs::Sample(weights_));
    }
    const T& GetWeightedItem(int index) {
        PrepareWeights();
        return ItemAt(index);
    }
    const T& GetRandomItem() {
        PrepareWeights();
        return ItemAt(RandFuncs::RndRange(static_cast<int>(collection_.size())));
    }

private:
    static float WeightOf(const T& item) {
        if constexpr (requires { item->Weight(); })
            return item->Weight();
        else
            return item.Weight();
    }
    void PrepareWeights() {
        if (weights_.empty()) Init();
    }
    const T& ItemAt(int index) const {
        if (index < 0 || index >= static_cast<int>(collection_.size()))
            throw std::out_of_range("WeightedCollection: no item at index " + std::to_string(index));
        return collection_[static_cast<std::size_t>(index)];
    }

    std::vector<T> collection_;
    std::vector<float> weights_;
};
