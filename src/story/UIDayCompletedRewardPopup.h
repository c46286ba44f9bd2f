#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "story/UIAnimatedGift.h"
#include "ui/UIPopupWindow.h"

class GiftsPack;

// A gift of a day's pack: "x" and the amount.
class UIDayRewardGift : public UIBaseGift {
public:
    void SetOrigin(std::shared_ptr<GiftNode> gift) override;
};

// A chapter's gift with the chapter's picture, loaded from its bundle on first use.
class UIChapterRewardGift : public UIBaseGift {
public:
    // The sprite at fullPath + chapterSpriteName of bundle bundleName; empty when the bundle lacks it.
    const std::string& ChapterImage();

    std::string chapterSpriteName;
    std::string bundleName;
    std::string fullPath;

private:
    std::string chapterImage;
};

// Every gift of the pack "{chapter}Day{day}Reward" in a row with "+" between, all granted in order when it
// closes; it answers the opener Accepted.
class UIDayCompletedRewardPopup : public UIPopupWindow {
public:
    static constexpr const char* kWindowName = "UIDayCompletedRewardPopup";
    using UIPopupWindow::CloseWindow;

    static void BuildTemplate(Engine::GameObject& root, UIDayCompletedRewardPopup& popup);
    // "{chapter}Day{day}Reward".
    static std::string PackName(const std::string& chapter, int day);

    void OpenWindow() override;
    void CloseWindow() override;
    // The escape closes as every other way does: granted, answered Accepted.
    void TryCloseWindowByEscapeButton() override { CloseWindow(); }

    Engine::Ref<Engine::GameObject> layout;
    // The template of the "+" between two gifts.
    std::string plus;
    std::string chapter;
    int day = 0;
    // Made empty at every opening.
    std::vector<std::shared_ptr<GiftNode>> gifts;

private:
    GiftsPack* GetGiftsPack();

    GiftsPack* giftsPack = nullptr;
};
