#pragma once

#include <concepts>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "ui/ControlledLayout/UIControlledLayout.h"
#include "ui/UIObject.h"

// Elements of a list view by key, in insertion order. It owns nothing: the scene owns the elements.
template <class T>
class UIElementTable {
public:
    using Entry = std::pair<std::string, Engine::Ref<T>>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const std::string& key) const { return index_.count(key) != 0; }
    // std::invalid_argument for a key that is filed already.
    void add(const std::string& key, T* element) {
        if (contains(key)) throw DuplicateKey(key);
        index_.emplace(key, entries_.insert(entries_.end(), Entry{key, element}));
    }
    // std::out_of_range for a key that is not filed.
    T* at(const std::string& key) const {
        auto it = index_.find(key);
        if (it == index_.end()) throw std::out_of_range("The given key '" + key + "' was not present");
        return it->second->second.Get();
    }
    void erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        entries_.erase(it->second);
        index_.erase(it);
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    static std::invalid_argument DuplicateKey(const std::string& key) {
        return std::invalid_argument("An item with the same key has already been added. Key: " + key);
    }

private:
    std::list<Entry> entries_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

// A list view: one element per data object (its origin), filed under a key that the subclass derives from
// the origin. A view is never compared with fresh data: callers Remove elements or rebuild with Clear and
// Add.
template <class T, class TOrigin>
requires std::derived_from<T, UIObject<TOrigin>>
class UIContainer : public Engine::Component {
public:
    using OriginPtr = std::shared_ptr<TOrigin>;

    virtual void Init(const std::vector<OriginPtr>& origins) {
        for (const OriginPtr& origin : origins) Add(origin);
    }
    virtual int Count() const { return static_cast<int>(_elements.size()); }
    virtual bool Contains(const OriginPtr& origin) const { return _elements.contains(GetKey(origin)); }
    // std::out_of_range when the origin's key is not filed.
    virtual T* GetByOrigin(const OriginPtr& origin) const { return _elements.at(GetKey(origin)); }
    // The table itself, live.
    virtual const UIElementTable<T>& GetAllItems() const { return _elements; }
    virtual std::string GetKey(const OriginPtr& origin) const = 0;
    // An element bound to the origin, attached under elementsRoot, registered with the layout, active and
    // filed. A key that is filed already raises std::invalid_argument before any element is made; null
    // when no element could be had (a pooled view before its Init).
    virtual T* Add(const OriginPtr& origin) {
        const std::string key = GetKey(origin);
        if (_elements.contains(key)) throw UIElementTable<T>::DuplicateKey(key);
        T* element = GetInstance(origin);
        if (!element) return nullptr;
        element->transform().SetParent(ElementsRoot(), false);
        if (layout) layout->AddChild(element->transform());
        // Shown before its origin is set, which may hide it again.
        element->gameObject().SetActive(true);
        element->SetOrigin(origin);
        _elements.add(key, element);
        return element;
    }
    // A new copy of the template.
    virtual T* GetInstance(const OriginPtr&) {
        return Engine::Instantiate(elementTemplate->gameObject())->template GetComponent<T>();
    }
    // Nothing for a null or destroyed element; a key that is not filed is no error.
    virtual void Remove(T* element) {
        if (!element || element->IsDestroyed()) return;
        if (const OriginPtr& origin = element->Origin()) _elements.erase(GetKey(origin));
        if (layout) layout->RemoveChild(element->transform());
        DestroyInstance(element);
    }
    // std::out_of_range when the origin's key is not filed.
    virtual void Remove(const OriginPtr& origin) { Remove(GetByOrigin(origin)); }
    virtual void DestroyInstance(T* element) { Engine::Destroy(&element->gameObject()); }
    virtual void Clear() {
        DestroyAllInstances();
        _elements.clear();
    }
    // Forgets the elements and leaves them where they are.
    virtual void OnlyClear() { _elements.clear(); }
    // Deactivates and destroys every child object of the container's own object.
    virtual void DestroyAllInstances() {
        Engine::Transform& own = transform();
        for (int i = own.childCount(); i-- > 0;) {
            Engine::GameObject& child = own.GetChild(i)->gameObject();
            child.SetActive(false);
            Engine::Destroy(&child);
        }
        _elements.clear();
    }
    virtual bool IsEmpty() const { return _elements.empty(); }
    // The first pair in table order; an empty key and null for an empty table.
    virtual std::pair<std::string, T*> FirstOrDefault() const {
        if (_elements.empty()) return {std::string(), nullptr};
        return {_elements.begin()->first, _elements.begin()->second.Get()};
    }
    // Files an existing element under the key; std::invalid_argument when the key is filed already.
    virtual void AddToElemens(const std::string& originKey, T* element) { _elements.add(originKey, element); }
    // Runs the layout; subclasses use the page index to choose their page of data.
    virtual void UpdateContainer(int /*pageIndex*/) {
        if (layout) layout->CalculateLayout();
    }

    // The action must not add or remove elements.
    void Foreach(const std::function<void(T*)>& action) const {
        for (const auto& [key, element] : _elements) action(element.Get());
    }
    // Disables and re-enables the canvas, which makes the engine rebuild it.
    void RebuildCanvas() {
        if (!canvas) return;
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
    }

    Engine::Ref<T> elementTemplate;
    Engine::Ref<Engine::GameObject> elementsRoot;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<ControlledLayout::UIControlledLayout> layout;

protected:
    Engine::Transform* ElementsRoot() const { return elementsRoot ? &elementsRoot->transform() : nullptr; }

    UIElementTable<T> _elements;
};
