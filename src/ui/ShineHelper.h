#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

// A shine across the image on its object: the image gets its own copy of the shine material, whose
// "_ShineLocation" follows shineLocation (moved by the object's animation) every frame.
class ShineHelper : public Engine::Component {
public:
    static constexpr const char* kShineLocation = "_ShineLocation";
    static constexpr const char* kShineWidth = "_ShineWidth";
    static constexpr const char* kPower = "_Power";

    Engine::UI::Material shineMaterial;
    float speed = 0.35f;
    float shineWidth = 0.035f;
    float shineLocation = 0;
    float power = 0.5f;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Image> _image;
};
