#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"

// Draws the object's trail in sorting layer "Particles".
class TrailSortLayer : public Engine::Component {
protected:
    void Start() override {
        if (auto* trail = GetComponent<Engine::TrailRenderer>()) trail->SetSortingLayerName("Particles");
    }
};
