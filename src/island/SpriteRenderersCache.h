#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"

// Sprite renderers the island layout keeps together; no behaviour.
class SpriteRenderersCache : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "SpriteRenderersCache";

    std::vector<Engine::Ref<Engine::SpriteRenderer>> spriteRenderersChildren;
    ENGINE_PREFAB_REFS(spriteRenderersChildren)
};

// Marks the island's leaves in the layout; no behaviour.
class LeavesController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "LeavesController";
};
