#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/Component.h"
#include "ui/IPoolableObject.h"

// One element of a list view, bound once to its data object (its origin) and unbound again by Reset.
template <class T>
class UIObject : public Engine::Component, public IPoolableObject {
public:
    using OriginPtr = std::shared_ptr<T>;

    const OriginPtr& Origin() const { return _origin; }
    // Binds the element; std::invalid_argument "origin is already set" while it is bound.
    void SetOrigin(OriginPtr origin) {
        if (_origin) throw std::invalid_argument("origin is already set");
        _origin = std::move(origin);
        OnOriginSet();
    }

    void Reset() override { _origin.reset(); }
    void InitPool() override {}

protected:
    // Element subclasses fill their labels and icons from the origin here.
    virtual void OnOriginSet() {}

    OriginPtr _origin;
};
