#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "bubble/field/FieldItemRef.h"
#include "bubble/mechanics/IMechanic.h"

namespace Bubble {

// Some layers of one cell, in stack order. A stack is short, so up to kInPlace layers are kept in place and a
// chain of many cells allocates nothing per cell; a longer list moves to the heap.
class ChainLayers {
public:
    using value_type = Mechanics::Base::MechanicPtr;
    using const_iterator = const value_type*;
    static constexpr std::size_t kInPlace = 3;

    ChainLayers() = default;
    explicit ChainLayers(value_type layer) { push_back(std::move(layer)); }
    ChainLayers(std::initializer_list<value_type> layers) {
        for (const value_type& layer : layers) push_back(layer);
    }
    ChainLayers(const std::vector<value_type>& layers) {  // NOLINT: a stack's layers convert implicitly
        for (const value_type& layer : layers) push_back(layer);
    }

    void push_back(value_type layer) {
        if (!heap_.empty() || size_ == kInPlace) {
            if (heap_.empty())
                for (value_type& kept : inPlace_) heap_.push_back(std::move(kept));
            heap_.push_back(std::move(layer));
        } else {
            inPlace_[size_] = std::move(layer);
        }
        ++size_;
    }

    const_iterator begin() const { return heap_.empty() ? inPlace_.data() : heap_.data(); }
    const_iterator end() const { return begin() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const value_type& operator[](std::size_t i) const { return begin()[i]; }
    bool operator==(const std::vector<value_type>& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    std::array<value_type, kInPlace> inPlace_;
    std::vector<value_type> heap_;
    std::size_t size_ = 0;
};

// The matched layers of each cell of a chain, in the order the search reached the cells. The map holds its
// cells, so a cell that pops while the chain is waved can still be read.
using ChainMap = std::vector<std::pair<FieldItemPtr, ChainLayers>>;

}  // namespace Bubble
