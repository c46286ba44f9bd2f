/*
 * Keeps a chosen index into a list of texts and builds the pop-up list from scratch each time it
 * opens. A click toggles Show and Hide; an option's button closes the list and then goes through
 * Set, which updates the caption and raises the event. The open list is held only by a reference,
 * and whether that still resolves is what counts as expanded.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace Engine::UI {

namespace {

constexpr Color kItem{0.2f, 0.22f, 0.27f, 1};
constexpr Color kChosenItem{0.38f, 0.42f, 0.5f, 1};
// The gap between an option's label and the edges of its row, in canvas units.
constexpr float kLabelInset = 16;

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // Rows are built only in Show, so an open list would lack the new options.
    Hide();
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    Hide();
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list is handled apart because
    // clamp needs an upper bound not below the lower.
    value = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    MarkChosen();
    if (notify) onValueChanged_.Raise(value_);
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText_.Get()) caption->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled()) return;
    GameObject* list = GameObject::Create("Dropdown List", &transform());
    // Just below the drop-down, as wide as it.
    list->transform().SetAnchorMin({0, 0});
    list->transform().SetAnchorMax({1, 0});
    list->transform().SetPivot({0.5f, 1});
    // Zero width adds nothing to the stretched anchors; three options of height 64 make the list
    // 192 high.
    list->transform().SetSizeDelta({0, itemHeight_ * static_cast<float>(options_.size())});
    // Drawn and hit above whatever follows the drop-down on its canvas.
    auto* canvas = list->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    const Canvas* own = gameObject().GetComponentInParent<Canvas>();
    canvas->SetSortingOrder((own ? own->effectiveSortingOrder() : 0) + 1);
    list->AddComponent<GraphicRaycaster>();
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), &list->transform());
        item->transform().SetAnchorMin({0, 1});
        item->transform().SetAnchorMax({1, 1});
        item->transform().SetPivot({0.5f, 1});
        // Rows hang from the list's top edge, so with height 64 option 2 sits at -128.
        item->transform().SetAnchoredPosition({0, -itemHeight_ * static_cast<float>(i)});
        item->transform().SetSizeDelta({0, itemHeight_});
        item->AddComponent<Image>();
        auto* label = GameObject::Create("Item Label", &item->transform())->AddComponent<Text>();
        label->transform().SetAnchorMin({0, 0});
        label->transform().SetAnchorMax({1, 1});
        // The size delta adds to the stretched width, leaving the label 32 units narrower than its
        // row.
        label->transform().SetSizeDelta({-2 * kLabelInset, 0});
        label->SetText(options_[static_cast<std::size_t>(i)]);
        label->SetFontSize(itemFontSize_);
        label->SetAlignment(TextAnchor::MiddleLeft);
        item->AddComponent<Button>()->onClick().Subscribe([this, i] {
            // Closing first means that onValueChanged listeners already find the drop-down closed
            // and may open it again.
            Hide();
            SetValue(i);
        });
    }
    list_ = list;
    MarkChosen();
}

void Dropdown::Hide() {
    Destroy(list_.Get());
    // IsExpanded turns false here, whenever the list object itself goes.
    list_.Reset();
}

std::vector<GameObject*> Dropdown::ListItems() const {
    std::vector<GameObject*> items;
    if (const GameObject* list = list_.Get())
        for (int i = 0; i < list->transform().childCount(); ++i)
            items.push_back(&list->transform().GetChild(i)->gameObject());
    return items;
}

void Dropdown::MarkChosen() {
    // Child order equals option order because Show creates the rows in sequence and gives the list
    // no other children.
    const std::vector<GameObject*> items = ListItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->GetComponent<Image>()->SetColor(static_cast<int>(i) == value_ ? kChosenItem : kItem);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace Engine::UI
