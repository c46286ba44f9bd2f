#pragma once

#include <memory>

class FieldItem;
using FieldItemPtr = std::shared_ptr<FieldItem>;

// Weak handle to a cell: reads as gone once the cell has been destroyed (or freed), so lists, flights and
// delayed callbacks that outlive a cell never reach a dead one.
class FieldItemRef {
public:
    FieldItemRef() = default;
    FieldItemRef(const FieldItemPtr& item) : item_(item) {}

    // The live cell, or nullptr.
    FieldItem* Get() const;
    FieldItemPtr Lock() const;
    explicit operator bool() const { return Get() != nullptr; }
    FieldItem* operator->() const { return Get(); }
    void Reset() { item_.reset(); }

private:
    std::weak_ptr<FieldItem> item_;
};
