/*
 * Lets the player change their own name, the dragon's name and the avatar. OnEnable builds the
 * avatar cells and fills the fields; CloseWindow destroys the cells and switches the object off,
 * so each enabling starts from an empty list. A name is stored only on confirmation, which also
 * closes the window, while an avatar choice goes into progress at once.
 */
#include "ui/UIChangeNameWindow.h"

#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/StorageController.h"
#include "core/settings/Constants.h"
#include "core/text/TextUtils.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "ui/UISettingsWindow.h"

namespace {

ProgressData* Progress() {
    return Core::HasInstance() ? Core::Instance()->StorageController()->Progress() : nullptr;
}

GameController* Game() {
    return Core::HasInstance() ? Core::Instance()->GameController() : nullptr;
}

}  // namespace

void UIChangeNameWindow::OnEnable() {
    InstantiateAvatars();
    GameController* game = Game();
    const auto validator = [this](const std::string& text, int index, char32_t added) {
        return OnValidateInput(text, index, added);
    };
    if (_inputFieldForName) {
        _inputFieldForName->SetCharacterLimit(kNameLimit);
        _inputFieldForName->SetOnValidateInput(validator);
        const auto name = game ? game->GetUserInput(Constants::USER_INPUT_NAME) : std::nullopt;
        // Without a stored name the field shows what the dialogue texts would put in place of
        // %name%; the dragon's field stays empty in that case.
        _inputFieldForName->SetText(name ? *name : TextUtils::ReplaceDialogueTextByUserInput("%name%"));
    }
    const bool dragon = CheckAvailableDragon();
    // Exactly one of the two is switched on: the blocker until the dragon is born, the input
    // afterwards.
    if (_dragonInputBlocker) _dragonInputBlocker->SetActive(!dragon);
    if (_dragonInput) _dragonInput->SetActive(dragon);
    if (dragon && _inputFieldForDragonName) {
        _inputFieldForDragonName->SetCharacterLimit(kNameLimit);
        _inputFieldForDragonName->SetOnValidateInput(validator);
        const auto name = game ? game->GetUserInput(Constants::DRAGON_INPUT_NAME) : std::nullopt;
        _inputFieldForDragonName->SetText(name.value_or(""));
    }
}

void UIChangeNameWindow::InstantiateAvatars() {
    if (!_rootForAvatars) return;
    for (int id = 0; id < kAvatarCount; ++id) {
        Engine::GameObject* cell = Engine::Instantiate(_avatarTemplate, &_rootForAvatars->transform());
        auto* avatar = cell ? cell->GetComponent<UIPlayerAvatar>() : nullptr;
        if (!avatar) continue;
        // Cells are appended in id order because Avatar uses the id as an index into this list.
        avatarsList.emplace_back(avatar);
        avatar->ID = id;
        // With fewer sprites than avatars, the remaining cells keep the template's picture.
        if (avatar->AvatarImage && static_cast<size_t>(id) < _avatarSprites.size())
            avatar->AvatarImage->SetSprite(_avatarSprites[static_cast<size_t>(id)]);
        avatar->ActivateCheckmark(false);
        // The id is captured by value, so each button keeps its own number after the loop has
        // moved on.
        if (auto* button = cell->GetComponent<Engine::UI::Button>())
            button->onClick().Subscribe([this, id] { ActivateAvatar(id); });
    }
    const ProgressData* progress = Progress();
    currentAvatarID = progress ? progress->SelectedPlayerAvatarId : 0;
    if (UIPlayerAvatar* chosen = Avatar(currentAvatarID)) chosen->ActivateCheckmark(true);
}

// Gives null for an id outside the list, such as -1 or a saved id with no cell, so callers simply
// set no checkmark.
UIPlayerAvatar* UIChangeNameWindow::Avatar(int id) const {
    return id >= 0 && static_cast<size_t>(id) < avatarsList.size()
               ? avatarsList[static_cast<size_t>(id)].Get()
               : nullptr;
}

bool UIChangeNameWindow::CheckAvailableDragon() const {
    const ProgressData* progress = Progress();
    return progress && progress->isDragonBorn;
}

void UIChangeNameWindow::Store(const char* key, const Engine::UI::InputField& field) {
    if (GameController* game = Game()) game->SetUserInput(key, field.text());
    CloseWindow();
}

void UIChangeNameWindow::ChangeName() {
    if (IsInputValid()) Store(Constants::USER_INPUT_NAME, *_inputFieldForName);
}

void UIChangeNameWindow::ChangeDragonName() {
    if (IsDragonInputValid()) Store(Constants::DRAGON_INPUT_NAME, *_inputFieldForDragonName);
}

void UIChangeNameWindow::ActivateAvatar(int id) {
    if (ProgressData* progress = Progress()) progress->SelectedPlayerAvatarId = id;
    // The old mark is cleared before the new one is set; in the other order, choosing the current
    // avatar again would leave it unmarked.
    if (UIPlayerAvatar* old = Avatar(currentAvatarID)) old->ActivateCheckmark(false);
    if (UIPlayerAvatar* chosen = Avatar(id)) chosen->ActivateCheckmark(true);
    currentAvatarID = id;
}

void UIChangeNameWindow::CloseWindow() {
    if (auto* settings = gameObject().GetComponentInParent<UISettingsWindow>())
        settings->IsChangeNamePopupOpen = false;
    if (_rootForAvatars)
        for (int i = _rootForAvatars->transform().childCount() - 1; i >= 0; --i)
            Engine::Destroy(&_rootForAvatars->transform().GetChild(i)->gameObject());
    // Must go together with the cells, or the next OnEnable would append behind stale entries and
    // ids would no longer match positions.
    avatarsList.clear();
    gameObject().SetActive(false);
}
