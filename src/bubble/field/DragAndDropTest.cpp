/*
 * Draws the gun's hand on the scene's images and follows its changes. Init subscribes to the gun,
 * and each change runs OnUpdateShootableSprites, which has two layouts: a hand with an aimed
 * booster shows the front image alone, and other hands show one image per shot. Both layouts end
 * by colouring the aim line and showing the shot bubble. A tap only asks the gun to swap; the
 * redraw comes back through the gun's event.
 */
#include "bubble/field/DragAndDropTest.h"

#include <algorithm>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/GunHud.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/anim/Animation.h"

namespace {

using Shootable = GunController::Shootable;

// Accepts a missing shot, so callers can compare names without a null test.
std::string SpriteOf(const Shootable& shot) {
    return shot ? shot->UISpriteName() : std::string();
}

// A booster of the HUD's buttons, aimed at the field.
bool IsAimedBooster(const Shootable& shot) {
    return shot && shot->isBooster() && GunController::IsHudBooster(shot->UISpriteName());
}

bool IsTotemBooster(const Shootable& shot) {
    return shot && shot->isBooster() && shot->UISpriteName() == DragAndDropTest::kTotemBooster;
}

// The child of the front image that decorates an aimed booster; -1 for none.
int AimedDecoration(const std::string& sprite) {
    // These numbers are positions among the children of image 0, so reordering the children in the
    // scene breaks the match.
    if (sprite == "NorvanesBolt") return 1;
    if (sprite == "WindFlow") return 2;
    if (sprite == "DragonsBreath") return 3;
    return -1;
}

void HideChildren(Engine::GameObject& image) {
    for (int i = 0; i < image.transform().childCount(); ++i)
        image.transform().GetChild(i)->gameObject().SetActive(false);
}

void ShowChild(Engine::GameObject& image, int index) {
    // The range test also absorbs the -1 of AimedDecoration, which then shows nothing.
    if (index >= 0 && index < image.transform().childCount())
        image.transform().GetChild(index)->gameObject().SetActive(true);
}

void PlayAnimation(Engine::GameObject& image) {
    if (auto* animation = image.GetComponent<Engine::Animation>()) {
        // Firing a booster switches the front's animation off.
        animation->SetEnabled(true);
        animation->Play();
    }
}

void StopAnimation(Engine::GameObject& image) {
    if (auto* animation = image.GetComponent<Engine::Animation>()) animation->Stop();
}

void StopTotemLoop() {
    FieldController::RequestLoopSound("");
}

}  // namespace

void DragAndDropTest::Init(GunController& gun) {
    _gun = &gun;
    // Clearing first keeps a repeated Init from leaving two subscriptions, but it also removes
    // handlers that others have added.
    gun.OnShootableSpritesChange.Clear();
    // The gun may outlive this display, so the callback holds a Ref and does nothing once the
    // display is gone.
    gun.OnShootableSpritesChange.Subscribe(
        [self = Engine::Ref<DragAndDropTest>(this)](const GunController::Hand& shots) {
            if (self) self->OnUpdateShootableSprites(shots);
        });
    // A hand dealt before the subscription raised its event too early to be heard, so it is drawn
    // now.
    if (!gun.VisibleElements.empty()) OnUpdateShootableSprites(gun.VisibleElements);
}

void DragAndDropTest::OnUpdateShootableSprites(const GunController::Hand& shots) {
    // front() below needs at least one shot; an empty hand leaves the last drawing in place.
    if (!_gun || shots.empty()) return;
    const Shootable& front = shots.front();
    const std::string frontSprite = SpriteOf(front);
    Engine::GameObject* first = shootableBubbleImages.empty() ? nullptr : shootableBubbleImages[0].Get();
    // An aimed booster anywhere in the hand selects this layout, while the sprite and decoration
    // come from the front shot.
    if (std::any_of(shots.begin(), shots.end(), IsAimedBooster)) {
        // The aimed booster alone, with its decoration.
        for (std::size_t i = 1; i < shootableBubbleImages.size(); ++i)
            if (shootableBubbleImages[i]) shootableBubbleImages[i]->SetActive(false);
        if (first) {
            ShowShot(*first, front);
            // Cleared before the new decoration is shown: going from NorvanesBolt to WindFlow
            // turns child 1 off and then child 2 on, where otherwise both would stay visible.
            HideChildren(*first);
            StopAnimation(*first);
            if (frontSprite == kTotemBooster) {
                PlayAnimation(*first);
                ShowChild(*first, 0);
            } else {
                ShowChild(*first, AimedDecoration(frontSprite));
            }
        }
        if (frontSprite == kTotemBooster) PlayTotemLoop();
    } else {
        // Sent on every redraw without an aimed booster, not just on the first one after it left.
        if (GunHud* hud = GunController::Hud()) hud->BoosterLeftHand();
        if (frontSprite == kTotemBooster)
            PlayTotemLoop();
        else
            StopTotemLoop();
        for (std::size_t i = 0; i < shootableBubbleImages.size(); ++i) {
            Engine::GameObject* image = shootableBubbleImages[i].Get();
            if (!image) continue;
            HideChildren(*image);
            // Images beyond the hand are switched off: with three images and two shots, image 2
            // disappears.
            if (i >= shots.size()) {
                image->SetActive(false);
                StopAnimation(*image);
                continue;
            }
            if (IsTotemBooster(shots[i])) {
                PlayAnimation(*image);
                ShowChild(*image, 0);
            } else {
                StopAnimation(*image);
            }
            ShowShot(*image, shots[i]);
        }
    }
    ColourAimLine(front);
    if (_gun->shotBubble) _gun->shotBubble->SetActive(true);
}

void DragAndDropTest::ChangeBubble() {
    // A gun without its field has nothing to swap for, so the tap is dropped.
    if (_gun && _gun->FC) _gun->SwitchBubble();
}

void DragAndDropTest::ShowShot(Engine::GameObject& image, const Shootable& shot) const {
    const std::string name = SpriteOf(shot);
    const bool known = std::find(sprites.begin(), sprites.end(), name) != sprites.end();
    if (auto* renderer = image.GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(known ? name : "");
    image.SetActive(true);
}

void DragAndDropTest::PlayTotemLoop() const {
    // Reads _gun without a test, relying on OnUpdateShootableSprites having checked it. Once the
    // target is complete, no new loop is requested.
    if (_gun->isCompleteTarget) return;
    FieldController::RequestLoopSound(kTotemIdleLoop);
}

void DragAndDropTest::ColourAimLine(const Shootable& front) const {
    // A missing shot and a negative colour both use entry 0.
    const int color = std::max(0, front ? front->CurrentColor() : 0);
    if (!_gun->LR) return;
    // With six aim colours, 0 to 5 are valid; colour 6 is logged and the line keeps its previous
    // colour.
    if (color >= static_cast<int>(_gun->aimColors.size())) {
        Engine::Debug::LogError("[x] DragAndDropTest >> no aim colour for colour " + std::to_string(color));
        return;
    }
    _gun->LR->SetColor(_gun->aimColors[static_cast<std::size_t>(color)]);
}
