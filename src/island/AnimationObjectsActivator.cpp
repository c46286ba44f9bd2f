/*
 * Resolves each entry's object on waking, hides them all on starting, and then shows or hides them
 * by animation name.
 */
#include "island/AnimationObjectsActivator.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

void AnimationObjectsActivator::Awake() {
    for (AnimationObjectData& entry : animObjects) {
        // An object already set is kept, and an entry without a path stays unresolved; the other
        // methods skip entries without an object, except Find, which returns them too.
        if (entry.gObject || entry.path.empty()) continue;
        if (Engine::Transform* found = transform().Find(entry.path))
            entry.gObject = &found->gameObject();
        else
            Engine::Debug::LogError("AnimationObjectsActivator of " + gameObject().name() +
                                    ": no object at \"" + entry.path + "\"");
    }
}

void AnimationObjectsActivator::Start() {
    for (const AnimationObjectData& entry : animObjects)
        if (entry.gObject) entry.gObject->SetActive(false);
}

void AnimationObjectsActivator::SetActiveGameObject(const std::string& animName, bool isActive) {
    for (const AnimationObjectData& entry : animObjects) {
        if (!entry.gObject) continue;
        // Comes before the name test, so a matching object is switched off and then set to
        // isActive.
        if (OnlyOneObjActive) entry.gObject->SetActive(false);
        if (entry.animName == animName) entry.gObject->SetActive(isActive);
    }
}

void AnimationObjectsActivator::DeactivateObjectByEndOfAnimation(const std::string& objectName) {
    if (objectName.empty()) return;
    for (const AnimationObjectData& entry : animObjects)
        if (entry.gObject && entry.gObject->name() == objectName) {
            // Matches the scene object's own name, not animName, and stops at the first hit.
            entry.gObject->SetActive(false);
            return;
        }
}

AnimationObjectsActivator::AnimationObjectData* AnimationObjectsActivator::Find(const std::string& animName) {
    for (AnimationObjectData& entry : animObjects)
        if (entry.animName == animName) return &entry;
    return nullptr;
}
