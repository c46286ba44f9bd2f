/*
 * Copies the shine settings into the image's material at start, then pushes the location again
 * every frame.
 */
#include "ui/ShineHelper.h"

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

void ShineHelper::Start() {
    _image = GetComponent<Engine::UI::Image>();
    if (_image) {
        Engine::UI::Material& material = _image->material();
        // Must come before the SetFloat calls, since assigning the material replaces the values
        // they set.
        material = shineMaterial;
        material.SetFloat(kShineLocation, shineLocation);
        material.SetFloat(kShineWidth, shineWidth);
        material.SetFloat(kPower, power);
    }
    if (auto* animator = GetComponent<Engine::Animator>()) animator->SetSpeed(speed);
}

void ShineHelper::Update() {
    if (_image) _image->material().SetFloat(kShineLocation, shineLocation);
}
