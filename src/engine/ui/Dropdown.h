#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

// A choice of one text among its options. Its caption label shows the chosen option. A click on it while it
// is interactable opens the list: a child laid out below its rect, on a nested canvas sorted above its own,
// with a button per option (the chosen one marked); a click on an option chooses it and closes the list, a
// second click on the drop-down closes it unchanged. The list also closes when the drop-down is disabled.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& options() const { return options_; }
    // Option changes close an open list.
    void AddOptions(const std::vector<std::string>& options);
    // Empties the options; the value becomes 0, without notification.
    void ClearOptions();

    // The chosen option's position; 0 while there are no options.
    int value() const { return value_; }
    // Clamped to the options; raises onValueChanged when the value changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    Event<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* text);
    // Shows the chosen option on the caption label.
    void RefreshShownValue();

    // The list's font size and the height of each option, in canvas units.
    int itemFontSize() const { return itemFontSize_; }
    void SetItemFontSize(int size) { itemFontSize_ = size; }
    float itemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }

    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    // The open list's option buttons, in option order; empty while it is closed.
    std::vector<GameObject*> ListItems() const;

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    // Colours the open list's items, the chosen one lighter.
    void MarkChosen();

    std::vector<std::string> options_;
    int value_ = 0;
    Event<int> onValueChanged_;
    Ref<Text> captionText_;
    int itemFontSize_ = 32;
    float itemHeight_ = 64;
    Ref<GameObject> list_;
};

}  // namespace Engine::UI
