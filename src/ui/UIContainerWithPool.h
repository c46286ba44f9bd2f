#pragma once

#include "ui/UIContainer.h"
#include "ui/UIPool.h"

// A list view whose elements come from a pool and go back to it. Init (without arguments) builds the pool
// and must run before the first Add.
template <class T, class TOrigin>
class UIContainerWithPool : public UIContainer<T, TOrigin> {
public:
    using typename UIContainer<T, TOrigin>::OriginPtr;
    using UIContainer<T, TOrigin>::Init;

    void Init() {
        _elementsPool =
            UIPool<T>(*this->elementTemplate, this->ElementsRoot(), initialPoolSize, poolContainer.Get());
    }
    // A parked element, or a new one when none is left; null (logged) before Init.
    T* GetInstance(const OriginPtr&) override { return _elementsPool.Get(this->ElementsRoot(), true); }
    void DestroyInstance(T* element) override { _elementsPool.Destroy(element); }
    // Parks every element; the key table stays filled until Clear empties it.
    void DestroyAllInstances() override { _elementsPool.DestroyAll(); }

    int initialPoolSize = 0;
    Engine::Ref<Engine::GameObject> poolContainer;

protected:
    UIPool<T> _elementsPool;
};
