#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::detail {

// The children of an object or the roots of a scene, in order. Each object knows its slot, so taking one out
// costs a constant time: it leaves an empty slot, and the slots are closed up when an access by position
// needs them closed or when they make up most of the list. Iteration skips empty slots and reads the list
// as it is at each step, so objects taken out meanwhile are passed over.
class ObjectList {
public:
    using Owned = std::unique_ptr<GameObject>;

    ObjectList();
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    std::size_t size() const { return slots_.size() - holes_; }
    bool empty() const { return size() == 0; }
    GameObject* at(std::size_t index) const;
    std::size_t IndexOf(const GameObject& go) const;

    void push_back(Owned go);
    // At `index` (clamped to the end).
    void insert(std::size_t index, Owned go);
    // Takes the object out; nullptr when it is not in this list.
    Owned Remove(GameObject& go);
    void Move(std::size_t from, std::size_t to);
    void clear();

    class Sentinel {};
    class Iterator {
    public:
        Iterator(const ObjectList& list, std::size_t slot) : list_(&list), slot_(slot) { Skip(); }
        const Owned& operator*() const { return list_->slots_[slot_]; }
        Iterator& operator++() {
            ++slot_;
            Skip();
            return *this;
        }
        bool operator!=(Sentinel) const { return slot_ < list_->slots_.size(); }
        // The object `n` slots on, or nullptr past the end or at a hole: for fetching ahead of a walk.
        const GameObject* Ahead(std::size_t n) const {
            return slot_ + n < list_->slots_.size() ? list_->slots_[slot_ + n].get() : nullptr;
        }

    private:
        void Skip() {
            while (slot_ < list_->slots_.size() && !list_->slots_[slot_]) ++slot_;
        }
        const ObjectList* list_;
        std::size_t slot_;
    };
    Iterator begin() const { return Iterator(*this, 0); }
    Sentinel end() const { return {}; }

private:
    void Close() const;
    void Renumber(std::size_t from) const;

    mutable std::vector<Owned> slots_;
    mutable std::size_t holes_ = 0;
    mutable std::size_t base_ = 0;  // the number of slots_[0] (GameObject::siblingSlot_)
};

}  // namespace Engine::detail
