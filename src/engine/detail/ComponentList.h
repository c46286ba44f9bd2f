#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/Component.h"

namespace Engine::detail {

// The components of an object, in order, owned. The first few lie in the list itself, so that most objects
// need no block of their own for them; more move to one heap block that grows by doubling.
class ComponentList {
public:
    using Owned = std::unique_ptr<Component>;

    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    ~ComponentList() {
        clear();
        if (data_ != inline_) delete[] data_;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Owned& operator[](std::size_t index) const { return data_[index]; }
    Owned* begin() { return data_; }
    Owned* end() { return data_ + size_; }
    const Owned* begin() const { return data_; }
    const Owned* end() const { return data_ + size_; }

    void push_back(Owned component) {
        if (size_ == capacity_) {
            auto* grown = new Owned[capacity_ * 2];
            std::move(data_, data_ + size_, grown);
            if (data_ != inline_) delete[] data_;
            data_ = grown;
            capacity_ *= 2;
        }
        data_[size_++] = std::move(component);
    }
    // Destroys the component at `at`; the ones after it move up.
    void erase(Owned* at) {
        std::move(at + 1, end(), at);
        data_[--size_].reset();
    }
    // Destroys the components in order.
    void clear() {
        for (Owned& c : *this) c.reset();
        size_ = 0;
    }

private:
    static constexpr std::uint32_t kInline = 2;
    Owned* data_ = inline_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInline;
    Owned inline_[kInline];
};

}  // namespace Engine::detail
