#pragma once

#include <string>

#include "economy/UICoinsRewardPopup.h"
#include "engine/GameObject.h"

class GiftNode;
class GiftsPack;

// The chest of a finished day: the coins popup's chest and flight for the first gift of the pack
// "{chapter}{day}Reward". The close grants the gift once per opening, answers the opener Accepted and
// reports it; without the pack or a gift in it, the popup answers Accepted at once, logged, and stays closed.
class UIChapterCompletedRewardPopup : public UICoinsRewardPopup {
public:
    static constexpr const char* kWindowName = "UIChapterCompletedRewardPopup";
    static constexpr const char* kStep = "day_completed_window";

    static void BuildTemplate(Engine::GameObject& root, UIChapterCompletedRewardPopup& popup);
    // "{chapter}{day}Reward".
    static std::string PackName(const std::string& chapter, const std::string& day);

    void OpenWindow() override;
    void Apply() override;
    void CloseWindow() override;
    // The escape closes as every other way does: granted, answered Accepted.
    void TryCloseWindowByEscapeButton() override { CloseWindow(); }
    void DestroyWindow() override;

    // The pack of chapter and day, looked up once for each name; none when missing or of another kind.
    GiftsPack* GetGiftsPack();

    std::string chapter;
    std::string day;

protected:
    void Grant() override;

private:
    GiftNode* _gift = nullptr;
    GiftsPack* _giftsPack = nullptr;
    std::string _lookedUp;
};
