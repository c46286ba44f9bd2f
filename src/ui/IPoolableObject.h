#pragma once

// An element that a UIPool parks and hands out again.
class IPoolableObject {
public:
    virtual ~IPoolableObject() = default;
    // Back to the unbound state, when parked.
    virtual void Reset() = 0;
    // One-time preparation, when the pool creates the element.
    virtual void InitPool() = 0;
};
