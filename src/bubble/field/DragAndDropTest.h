#pragma once

#include <string>
#include <vector>

#include "bubble/field/GunController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

// The hand at the gun: the current shot and the next ones on the hand images, with the decoration of a
// booster in the hand. It colours the aim line after the current shot, keeps the totem's idle loop playing
// while the totem's booster is in front, and swaps the current shot on a tap.
class DragAndDropTest : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static constexpr const char* kTotemBooster = "NorvanesPower";
    static constexpr const char* kTotemIdleLoop = "NQIdle";

    // Keeps the gun, makes this display the only handler of its OnShootableSpritesChange and draws its hand.
    void Init(GunController& gun);
    // Redraws the hand, current shot first.
    void OnUpdateShootableSprites(const GunController::Hand& shots);
    // Asks the gun to swap the current shot.
    void ChangeBubble();
    void OnPointerClick(Engine::PointerEventData&) override { ChangeBubble(); }

    GunController* gun() const { return _gun.Get(); }

    // Scene: the hand images, 0 showing the current shot. Each has a sprite renderer and an animation that
    // plays while it shows the totem's booster; its child 0 decorates the totem's booster, and on image 0
    // children 1, 2 and 3 decorate NorvanesBolt, WindFlow and DragonsBreath.
    std::vector<Engine::Ref<Engine::GameObject>> shootableBubbleImages;
    // The sprites a shot can be shown with; a shot takes the one named as its UISpriteName.
    std::vector<std::string> sprites;

private:
    // The image shown with the shot's sprite, or with none when the scene has no sprite of its name.
    void ShowShot(Engine::GameObject& image, const GunController::Shootable& shot) const;
    void PlayTotemLoop() const;
    void ColourAimLine(const GunController::Shootable& front) const;

    Engine::Ref<GunController> _gun;
};
