/*
 * Shows a day's gifts in a row and grants them when the popup closes, not when it opens. The
 * opener sets chapter and day first; OpenWindow finds the pack by them and builds a view per gift
 * from the registered templates. CloseWindow answers the opener, applies the pack and empties the
 * row. The pack pointer kept by GetGiftsPack links the two, so a close with no pack found grants
 * nothing.
 */
#include "story/UIDayCompletedRewardPopup.h"

#include <utility>

#include "core/Core.h"
#include "core/content/CommonSprites.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "story/AllGiftsPacks.h"
#include "ui/PopupTemplates.h"
#include "ui/WindowFrame.h"

namespace {

constexpr const char* kOwner = "[x] UIDayCompletedRewardPopup >> ";
constexpr const char* kCommonResources = "commonresources";
constexpr float kHeight = 900;
constexpr float kGiftSide = 200;
constexpr const char* kPlusTemplate = "UIDayCompletedRewardPopup.Plus";

}  // namespace

void UIDayRewardGift::SetOrigin(std::shared_ptr<GiftNode> gift) {
    // The parameter is moved into the base and is empty afterwards, so the amount is read from
    // origin; a value of 3 shows as "x3".
    UIBaseGift::SetOrigin(std::move(gift));
    if (text && origin) text->SetText("x" + std::to_string(origin->Value()));
}

// The path is built on the first successful call and kept; a failed lookup keeps nothing, so the
// next call tries and logs again. With fullPath "a/b" and sprite "c" it gives "a/b/c", with an
// empty fullPath just "c".
const std::string& UIChapterRewardGift::ChapterImage() {
    if (chapterImage.empty()) {
        if (bundleName == kCommonResources && HasCommonSprite(fullPath, chapterSpriteName))
            chapterImage = fullPath.empty() ? chapterSpriteName : fullPath + "/" + chapterSpriteName;
        else
            Engine::Debug::LogError("[x] UIChapterRewardGift >> no picture " + fullPath + "/" +
                                    chapterSpriteName + " in the bundle " + bundleName);
    }
    return chapterImage;
}

void UIDayCompletedRewardPopup::BuildTemplate(Engine::GameObject& root, UIDayCompletedRewardPopup& popup) {
    WindowFrame::Frame(root, kWindowName, kHeight);
    WindowFrame::Title(root, "DayRewardPopup.Title");
    Engine::GameObject* row = Engine::GameObject::Create("Gifts", &root.transform());
    PopupTemplates::Place(row->transform(), {0, 0.5f}, {1, 0.5f}, {40, -kGiftSide / 2}, {-40, kGiftSide / 2});
    popup.layout = row;
    // The separator's template, copied between the gifts.
    if (!Engine::Templates::Has(kPlusTemplate))
        Engine::Templates::Register(kPlusTemplate, [](Engine::GameObject& sign) {
            sign.transform().MakeRect();
            Engine::UI::Text* label =
                PopupTemplates::Style(*PopupTemplates::AddLabel(sign, "Text"), WindowFrame::kTitleFont);
            PopupTemplates::Fill(label->transform());
            label->SetText("+");
        });
    popup.plus = kPlusTemplate;
    Engine::UI::Button* collect = PopupTemplates::AddLabelledButton(
        root, popup, "Collect", "DayRewardPopup.Collect",
        [](UIBaseWindow& window) { static_cast<UIDayCompletedRewardPopup&>(window).CloseWindow(); });
    PopupTemplates::DressRow(collect->gameObject());
    PopupTemplates::Place(collect->transform(), {0.5f, 0}, {0.5f, 0}, {-200, 60}, {200, 190});
}

std::string UIDayCompletedRewardPopup::PackName(const std::string& chapter, int day) {
    return chapter + "Day" + std::to_string(day) + "Reward";
}

// A found pack is kept until CloseWindow takes it, so a change of chapter or day before then has
// no effect. Null means no such pack, or one that is not a GiftsPack.
GiftsPack* UIDayCompletedRewardPopup::GetGiftsPack() {
    if (!giftsPack)
        giftsPack = dynamic_cast<GiftsPack*>(AllGiftsPacks::Game().GetPack(PackName(chapter, day)));
    return giftsPack;
}

void UIDayCompletedRewardPopup::OpenWindow() {
    UIPopupWindow::OpenWindow();
    gifts.clear();
    GiftsPack* pack = GetGiftsPack();
    if (!pack) {
        Engine::Debug::LogError(std::string(kOwner) + "no pack " + PackName(chapter, day));
        return;
    }
    if (!layout) return;
    for (std::size_t i = 0; i < pack->giftList.size(); ++i) {
        const std::shared_ptr<GiftNode>& gift = pack->giftList[i];
        Engine::GameObject* view = Engine::Templates::Has(gift->GetPrefab())
                                       ? Engine::Instantiate(gift->GetPrefab(), &layout->transform())
                                       : nullptr;
        if (auto* shown = view ? view->GetComponent<UIBaseGift>() : nullptr) {
            view->SetActive(true);
            view->transform().SetAsLastSibling();
            shown->SetOrigin(gift);
        } else {
            Engine::Debug::LogError(std::string(kOwner) + "the gift " + gift->giftName + " has no view " +
                                    gift->GetPrefab());
        }
        // A sign follows each gift but the last.
        if (i + 1 < pack->giftList.size() && Engine::Templates::Has(plus))
            Engine::Instantiate(plus, &layout->transform())->transform().SetAsLastSibling();
    }
    // The row's entries side by side, each in an equal share of its width.
    Engine::Transform& row = layout->transform();
    const int count = row.childCount();
    for (int i = 0; i < count; ++i) {
        // Centre of entry i as a fraction of the width: two gifts and a sign make three entries at
        // 1/6, 1/2 and 5/6. An empty row skips the loop, so nothing is divided by zero.
        const float at = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        PopupTemplates::Place(*row.GetChild(i), {at, 0.5f}, {at, 0.5f}, {-kGiftSide / 2, -kGiftSide / 2},
                              {kGiftSide / 2, kGiftSide / 2});
    }
}

void UIDayCompletedRewardPopup::CloseWindow() {
    {
        // The gifts and the node they finish reach the file together: a kill between never loses the pack.
        const StorageController::DeferredSave save(*Core::Instance()->StorageController());
        // Callback and pack are both taken out of their members before use, so a repeated close
        // neither answers nor grants twice.
        if (auto callback = std::exchange(_callback, nullptr))
            callback(PopupCallbackParameters{PopupCallbackType::Accepted, {}});
        if (GiftsPack* pack = std::exchange(giftsPack, nullptr)) pack->ApplyAllGifts();
    }
    UIPopupWindow::CloseWindow();
    if (layout)
        for (int i = layout->transform().childCount() - 1; i >= 0; --i)
            Engine::Destroy(layout->transform().GetChild(i)->gameObject());
}
