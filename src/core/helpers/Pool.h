#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Object.h"

// Stack of engine objects with a generator for new ones. Parked objects that were destroyed read as empty
// and are skipped.
template <class T>
requires std::derived_from<T, Engine::Object>
class Pool {
public:
    using Generator = std::function<T*()>;

    explicit Pool(Generator generator) : generator_(std::move(generator)) {
        if (!generator_) throw std::invalid_argument("Pool: the object generator is missing");
    }

    bool IsEmpty() const { return objects_.empty(); }
    void Precache(int count) {
        for (int i = 0; i < count; ++i) PutObject(generator_());
    }
    T* GetObject() {
        while (!objects_.empty()) {
            T* item = objects_.back().Get();
            objects_.pop_back();
            if (item) return item;
        }
        return generator_();
    }
    // An object already parked is left alone, so it is never handed out twice.
    void PutObject(T* item) {
        if (!Contains(item)) objects_.emplace_back(item);
    }
    bool Contains(const T* item) const {
        return std::ranges::any_of(objects_, [item](const Engine::Ref<T>& o) { return o.Get() == item; });
    }
    // Top first; destroyed entries read as null.
    std::vector<T*> GetObjectReferences() const {
        std::vector<T*> out;
        for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) out.push_back(it->Get());
        return out;
    }
    // Empties the stack without destroying anything.
    void Clear() { objects_.clear(); }
    const Generator& ObjectGenerator() const { return generator_; }

private:
    std::vector<Engine::Ref<T>> objects_;
    Generator generator_;
};
