#pragma once

#include <cstdint>
#include <stdexcept>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Templates.h"

enum class Sibling : std::int32_t { SetAsFirstSibling = 0, SetAsLastSibling = 1 };

// Clones of a component's object, made active and placed first or last among their siblings.
class InstantiateExtension {
public:
    // Beside the item, with its world position, rotation and local scale.
    template <class T>
    static T* InstantiateClone(T& item, Sibling sibling) {
        Engine::Transform& source = item.transform();
        Engine::GameObject& clone = CloneUnder(item, source.parent());
        clone.SetActive(true);
        PlaceLike(clone.transform(), source.position(), source);
        Order(clone.transform(), sibling);
        return clone.GetComponent<T>();
    }
    template <class T>
    static T* InstantiateClone(T& item, bool isFirst) {
        return InstantiateClone(item, isFirst ? Sibling::SetAsFirstSibling : Sibling::SetAsLastSibling);
    }
    // Under the parent, at the parent's world position, with the item's rotation and local scale.
    template <class T>
    static T* InstantiateClone(T& item, Engine::Transform& parent, Sibling sibling) {
        Engine::GameObject& clone = CloneUnder(item, &parent);
        clone.SetActive(true);
        PlaceLike(clone.transform(), parent.position(), item.transform());
        Order(clone.transform(), sibling);
        return clone.GetComponent<T>();
    }
    // Under a layout parent, with the item's anchored position, anchors, local scale and size. The item's
    // node must be a layout rectangle (std::bad_cast otherwise).
    template <class T>
    static T* InstantiateClone(T& item, Engine::Transform& parent, Sibling sibling, bool active) {
        const Engine::Transform& source = item.transform();
        if (!source.IsRect()) throw std::bad_cast();
        const Engine::RectData layout = source.rect();
        const Engine::Vector3 scale = source.localScale();
        Engine::GameObject& clone = CloneUnder(item, &parent);
        clone.SetActive(active);
        Engine::Transform& placed = clone.transform();
        placed.SetAnchoredPosition(layout.anchoredPosition);
        placed.SetAnchorMin(layout.anchorMin);
        placed.SetAnchorMax(layout.anchorMax);
        placed.SetLocalScale(scale);
        placed.SetSizeDelta(layout.sizeDelta);
        Order(placed, sibling);
        return clone.GetComponent<T>();
    }

private:
    template <class T>
    static Engine::GameObject& CloneUnder(T& item, Engine::Transform* parent) {
        Engine::GameObject* clone = Engine::Instantiate(item.gameObject());
        clone->transform().SetParent(parent);
        return *clone;
    }
    static void PlaceLike(Engine::Transform& clone, Engine::Vector3 position, const Engine::Transform& like) {
        clone.SetPosition(position);
        clone.SetEulerAngles(like.eulerAngles());
        clone.SetLocalScale(like.localScale());
    }
    static void Order(Engine::Transform& clone, Sibling sibling) {
        if (sibling == Sibling::SetAsFirstSibling)
            clone.SetAsFirstSibling();
        else
            clone.SetAsLastSibling();
    }
};
