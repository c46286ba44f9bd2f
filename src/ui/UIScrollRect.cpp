/*
 * Pages a horizontal strip by dragging. The shared state is delta, the wanted scroll distance: a
 * drag shifts it, a release snaps it to a page through SetCurrent, and each Step brings the strip
 * closer to startPos.x - delta and fades the dots. Start must run first, as it measures tabWidth,
 * startPos and widthRatio. AddTab puts an item into a free holder and has the pages counted again.
 */
#include "ui/UIScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UIMainController.h"

namespace {

// Critically damped approach of `target`, as a spring with the given smoothing time.
float SmoothDamp(float from, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = from - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both tests agree once output has reached or passed the target: from 0 to 10, an output of
    // 10.5 is set back to 10 and the velocity to 0.
    if ((target - from > 0) == (output > target)) {  // no overshoot
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

void UIScrollRectPageDot::SetValue(float alpha) {
    color.a = alpha;
    if (dot) dot->SetColor(color);
}

void UIScrollRect::Start() {
    dampTime = dampTimeDrop;
    tabWidth = emptyPage ? Engine::UI::RectTransformUtility::GetRect(emptyPage->transform()).width : 0;
    const Engine::Vector2 anchored = content ? content->transform().anchoredPosition() : Engine::Vector2{};
    startPos = {anchored.x, anchored.y, 0};
    const float canvasWidth =
        Engine::UI::RectTransformUtility::GetRect(UIMainController::Instance()->transform()).width;
    // Converts drag distances to canvas units: a canvas 1080 wide on a screen 540 wide gives 2, so
    // a drag of 10 shifts delta by 20.
    widthRatio = Engine::Screen::width() > 0 ? canvasWidth / static_cast<float>(Engine::Screen::width()) : 1;
    Init();
}

void UIScrollRect::Init() {
    size = 0;
    Engine::Transform& own = transform();
    // Only active children count as pages. If there are none, size is 0 and SetCurrent(0) changes
    // nothing.
    for (int i = 0; i < own.childCount(); ++i)
        if (own.GetChild(i)->gameObject().activeInHierarchy()) ++size;
    SetCurrent(0);
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->SetActive(size > 1 && static_cast<int>(i) < size);
}

void UIScrollRect::OnBeginDrag(Engine::PointerEventData&) {
    dampTime = dampTimeDrag;
}

void UIScrollRect::OnDrag(Engine::PointerEventData& e) {
    // A negative e.delta.x raises delta, towards later pages.
    delta -= e.delta.x * widthRatio;
    if (movementType == MovementType::Clamped)
        delta = std::clamp(delta, 0.0f, std::max(0.0f, tabWidth * static_cast<float>(size - 1)));
}

void UIScrollRect::OnEndDrag(Engine::PointerEventData&) {
    dampTime = dampTimeDrop;
    int page = current;
    // On page 1 with width 400, a magnitudeForNext of 0.2 means that a release above 480 goes to
    // page 2, one below 320 to page 0, and others snap back. A release moves one page at most.
    if (delta > (static_cast<float>(current) + magnitudeForNext) * tabWidth && current < size - 1)
        ++page;
    else if (current > 0 && delta < (static_cast<float>(current) - magnitudeForNext) * tabWidth)
        --page;
    SetCurrent(page);
}

void UIScrollRect::SetCurrent(int index) {
    // Keeps current on an existing page. Setting delta moves nothing by itself; the strip follows
    // in Step.
    if (index < 0 || index >= size) return;
    current = index;
    delta = static_cast<float>(index) * tabWidth;
}

void UIScrollRect::SetCurrentImmediately(int index) {
    SetCurrent(index);
    if (!content) return;
    Engine::Transform& strip = content->transform();
    strip.SetAnchoredPosition({startPos.x - delta, strip.anchoredPosition().y});
}

void UIScrollRect::Go(int index, bool immediately) {
    if (immediately)
        SetCurrentImmediately(index);
    else
        SetCurrent(index);
}

bool UIScrollRect::Step() {
    if (!content) return movement = false;
    Engine::Transform& strip = content->transform();
    const Engine::Vector2 at = strip.anchoredPosition();
    const float target = startPos.x - delta;
    movement = !Engine::Mathf::Approximately(at.x, target);
    if (!movement) return false;
    const float x = SmoothDamp(at.x, target, velocity, dampTime, Engine::Time::deltaTime());
    strip.SetAnchoredPosition({x, at.y});
    // The strip's x falls as the page rises, so the sum below is a distance: with startPos.x 0 and
    // width 400, x = -200 gives -0.5, and dots 0 and 1 both get alpha 0.5.
    floatValue = tabWidth != 0 ? x / tabWidth : 0;
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (dots[i]) dots[i]->SetValue(1 - std::fabs(static_cast<float>(i) + floatValue));
    return true;
}

void UIScrollRect::AddTab(Engine::Transform& item, int pageNumber) {
    const int holders = static_cast<int>(pages.size());
    // With 6 holders, only 1 to 3 are accepted here.
    if (pageNumber < 1 || pageNumber >= holders - 2) return;
    Engine::GameObject* holder = pages[static_cast<std::size_t>(pageNumber)].Get();
    if (!holder || holder->activeInHierarchy()) return;
    Fill(*holder, item);
}

void UIScrollRect::AddTab(Engine::Transform& item) {
    // The last two holders are left out here too, but holder 0 may be used.
    const int holders = static_cast<int>(pages.size()) - 2;
    for (int i = 0; i < holders; ++i) {
        Engine::GameObject* holder = pages[static_cast<std::size_t>(i)].Get();
        if (!holder) continue;
        Engine::Transform& slot = holder->transform();
        bool used = false;
        // An active child marks a holder as taken, so an active but empty one can still be filled.
        for (int c = 0; c < slot.childCount() && !used; ++c)
            used = slot.GetChild(c)->gameObject().activeInHierarchy();
        if (used) continue;
        Fill(*holder, item);
        return;
    }
}

void UIScrollRect::Fill(Engine::GameObject& pageHolder, Engine::Transform& item) {
    item.SetParent(&pageHolder.transform(), true);
    // Scale and position are relative to the parent, so they are set after the move to the holder.
    item.SetLocalScale({1, 1, 1});
    item.SetLocalPosition({0, 0, 0});
    item.gameObject().SetActive(true);
    pageHolder.SetActive(true);
    // The newly active holder can change the page count; Init also selects page 0 again.
    Init();
}
