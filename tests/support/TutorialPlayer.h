#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "tutorial/TutorialCanvas.h"

namespace TestSupport {

// Nothing draws a tutorial's steps yet: a player kept across scene loads ends each step after every frame
// through the step's own ends, as the runner does.
class TutorialPlayer : public Engine::Component {
public:
    static void Join() {
        Engine::GameObject* player = Engine::GameObject::Create("TutorialPlayer");
        Engine::DontDestroyOnLoad(player);
        player->AddComponent<TutorialPlayer>();
    }

private:
    void LateUpdate() override { autoplay_.Step(); }

    FUE::TutorialAutoplay autoplay_;
};

}  // namespace TestSupport
