#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"

namespace Engine {
class GameObject;
}

// Objects shown while an animation of their object's animator plays (a tool in a hand, a splash). A template
// names each object by its path under the activator's object.
class AnimationObjectsActivator : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "AnimationObjectsActivator";

    struct AnimationObjectData {
        std::string animName;
        std::string path;
        Engine::Ref<Engine::GameObject> gObject;

        ENGINE_JSON_FIELDS(animName, path)
    };

    // With OnlyOneObjActive every listed object is switched off first; the objects of that animation are
    // then set to isActive.
    void SetActiveGameObject(const std::string& animName, bool isActive);
    // Switches off the first listed object whose scene name is that name; nothing for an empty name.
    void DeactivateObjectByEndOfAnimation(const std::string& objectName);
    // The first entry of that animation; none when the list has none.
    AnimationObjectData* Find(const std::string& animName);

    std::vector<AnimationObjectData> animObjects;
    bool OnlyOneObjActive = true;

    ENGINE_JSON_FIELDS(animObjects, OnlyOneObjActive)

protected:
    void Awake() override;
    void Start() override;
};
