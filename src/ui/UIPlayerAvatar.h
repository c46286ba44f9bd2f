#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

// One avatar of the avatar choice, with its check mark.
class UIPlayerAvatar : public Engine::Component {
public:
    void ActivateCheckmark(bool state) {
        if (Checkmark) Checkmark->SetActive(state);
    }

    int ID = 0;
    Engine::Ref<Engine::UI::Image> AvatarImage;
    Engine::Ref<Engine::GameObject> Checkmark;
};
