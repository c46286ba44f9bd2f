/*
 * Forwards show and hide to each listed animation and counts as playing while at least one of them
 * plays, so an empty list is never playing. Entries are used without a null test, so each one must
 * be set.
 */
#pragma once

#include <vector>

#include "engine/Object.h"
#include "ui/UIElementBaseAnimation.h"

// Drives several element animations as one, in list order.
class UIElementGroupAnimation : public UIElementBaseAnimation {
public:
    void ShowElement(UIAnimationMode mode) override {
        for (const auto& child : childs) child->ShowElement(mode);
    }
    void HideElement(UIAnimationMode mode) override {
        for (const auto& child : childs) child->HideElement(mode);
    }
    bool IsAnimationPlaying() const override {
        for (const auto& child : childs)
            if (child->IsAnimationPlaying()) return true;
        return false;
    }

    std::vector<Engine::Ref<UIElementBaseAnimation>> childs;
};
