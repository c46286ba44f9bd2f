#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"

// The island's outer scenery, dressed when the island starts with sprites of the renovated set "loc1rep"
// (plus the quality postfix). Three parallel lists: renderer i shows sprite name i; only the paths' count is
// read.
class Exterior : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "Exterior";

    // Each renderer whose sprite the set holds takes it; the others, and all of them without the set or with
    // the bundles switched off, keep theirs.
    void LoadExteriorSprites();

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRenderers;
    std::vector<std::string> _spritePathes;
    std::vector<std::string> _spritenames;

    ENGINE_JSON_FIELDS(_spritePathes, _spritenames)
    ENGINE_PREFAB_REFS(_spriteRenderers)
};
