#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/NameInputFilter.h"
#include "ui/UIPlayerAvatar.h"

// The settings window's panel for the player's name, the dragon's name and the avatar. It is shown by
// activating its object, which fills it; CloseWindow hides it again.
class UIChangeNameWindow : public Engine::Component {
public:
    static constexpr int kNameLimit = 15;
    static constexpr int kAvatarCount = 12;

    void ChangeName();
    void ChangeDragonName();
    // The avatar becomes the chosen one; it reaches the save file with the next save.
    void ActivateAvatar(int id);
    void CloseWindow();
    char32_t OnValidateInput(const std::string& text, int charIndex, char32_t addedChar) const {
        return _filter.OnValidateInput(text, charIndex, addedChar);
    }
    bool IsInputValid() const { return _inputFieldForName && !_inputFieldForName->text().empty(); }
    bool IsDragonInputValid() const {
        return _inputFieldForDragonName && !_inputFieldForDragonName->text().empty();
    }
    // The dragon is born.
    bool CheckAvailableDragon() const;
    // Twelve avatar cells under _rootForAvatars, the chosen one checked.
    void InstantiateAvatars();

    Engine::Ref<Engine::UI::InputField> _inputFieldForName;
    Engine::Ref<Engine::UI::InputField> _inputFieldForDragonName;
    Engine::Ref<Engine::GameObject> _dragonInputBlocker;
    Engine::Ref<Engine::GameObject> _dragonInput;
    // The engine template of one avatar cell (a UIPlayerAvatar).
    std::string _avatarTemplate;
    Engine::Ref<Engine::GameObject> _rootForAvatars;
    // The avatar pictures by avatar id.
    std::vector<std::string> _avatarSprites;
    Engine::Ref<Engine::UI::Text> placeHolder;
    std::vector<Engine::Ref<UIPlayerAvatar>> avatarsList;
    int currentAvatarID = 0;

protected:
    void OnEnable() override;

private:
    // The avatar cell of the id, when there is one.
    UIPlayerAvatar* Avatar(int id) const;
    void Store(const char* key, const Engine::UI::InputField& field);

    NameInputFilter _filter;
};
