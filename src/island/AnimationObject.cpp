/*
 * Caches its sibling components on waking and joins the island model's list on starting, if there
 * is an island with a model.
 */
#include "island/AnimationObject.h"

#include "island/CharacterAnimatorController.h"
#include "island/Locations.h"
#include "island/MovementController.h"

void AnimationObject::Awake() {
    AnimController = GetComponent<CharacterAnimatorController>();
    MovementController = GetComponent<::MovementController>();
}

void AnimationObject::Start() {
    if (Locations* island = Locations::Instance(); island && island->LC)
        island->LC->AddAnimationObject(*this);
}
