#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

// One dot of a paged scroll view; its alpha shows how near its page is.
class UIScrollRectPageDot : public Engine::Component {
public:
    void SetActive(bool active) { gameObject().SetActive(active); }
    // The dot image takes `color` with that alpha, and `color` keeps it.
    void SetValue(float alpha);

    Engine::Ref<Engine::UI::Image> background;
    Engine::Ref<Engine::UI::Image> dot;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Color color = Engine::Color::white();
};

// A horizontal scroll view of pages: a drag moves the content strip, and the release settles on the page it
// was dragged to (at most one page away). The content glides to the page every frame.
class UIScrollRect : public Engine::Component,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    enum class MovementType : std::int32_t { Elastic = 0, Clamped = 1 };

    // Counts the pages (the own object's children active in the hierarchy), goes to page 0 and shows a dot
    // per page when there is more than one.
    virtual void Init();
    void OnBeginDrag(Engine::PointerEventData& e) override;
    void OnDrag(Engine::PointerEventData& e) override;
    void OnEndDrag(Engine::PointerEventData& e) override;
    // Fills the page holder (1 up to, not including, the last two) when it is not in use, and counts again.
    virtual void AddTab(Engine::Transform& item, int pageNumber);
    // Fills the first free page holder among all but the last two.
    virtual void AddTab(Engine::Transform& item);
    virtual int GetSize() const { return size; }
    // Pages out of range are ignored.
    virtual void SetCurrent(int index);
    // As SetCurrent, then the content jumps to the current page.
    virtual void SetCurrentImmediately(int index);
    virtual void NextTab() { SetCurrent(current + 1); }
    virtual void PreviousTab() { SetCurrent(current - 1); }
    virtual void SetLast(bool immediately) { Go(size - 1, immediately); }
    virtual void SetSecondFromEnd(bool immediately) { Go(size - 2, immediately); }

    int Current() const { return current; }

    int size = 0;
    float dampTimeDrag = 0.1f;
    float dampTimeDrop = 0.5f;
    // The fraction of a page width a drag must pass to change the page.
    float magnitudeForNext = 0.1f;
    std::vector<Engine::Ref<Engine::GameObject>> pages;
    std::vector<Engine::Ref<UIScrollRectPageDot>> dots;
    Engine::Ref<Engine::GameObject> content;
    MovementType movementType = MovementType::Elastic;
    Engine::Ref<Engine::GameObject> emptyPage;

protected:
    void Start() override;
    void Update() override { Step(); }
    // Glides the content toward the current page; the result is whether it moved.
    virtual bool Step();

    // Scroll offset in canvas units; page i rests at i x tabWidth.
    float delta = 0;
    float dampTime = 0;
    float velocity = 0;
    Engine::Vector3 startPos;
    float tabWidth = 0;
    int current = 0;
    // Canvas units per screen pixel.
    float widthRatio = 1;
    bool movement = false;
    // The content's x over the page width, updated every moving frame.
    float floatValue = 0;

private:
    void Go(int index, bool immediately);
    void Fill(Engine::GameObject& pageHolder, Engine::Transform& item);
};
