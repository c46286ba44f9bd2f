#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "journal/UIJournalNotificationsController.h"
#include "journal/UISailingRewardNotification.h"

// The island HUD's elements of the journal and the voyages.

// The drakkar at its quay: the triggers of the animator of the island location that carries the ship. The
// location and its animator are looked up on first use; without them (logged once) nothing plays.
class ShowDrakkar : public Engine::Component {
public:
    void Show() { PlayAnimationTrigger(_locationName, _idleTrigger); }
    void Hide() { PlayAnimationTrigger(_locationName, _hideTrigger); }

    std::string _locationName = "loc2";
    std::string _idleTrigger = "idleTrigger";
    std::string _hideTrigger = "hideTrigger";
    Engine::Ref<Engine::GameObject> _targetLocation;
    Engine::Ref<Engine::Animator> _animator;

private:
    void PlayAnimationTrigger(const std::string& locationName, const std::string& trigger);

    bool _loggedMissing = false;
};
