#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"

// Shows one sprite of its list, drawn at random when it starts; an empty list leaves the image alone.
class UIRandomizeIcon : public Engine::Component {
public:
    std::vector<std::string> sprites;

protected:
    void Start() override {
        auto* image = GetComponent<Engine::UI::Image>();
        if (!image || sprites.empty()) return;
        image->SetSprite(
            sprites[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())))]);
    }
};
