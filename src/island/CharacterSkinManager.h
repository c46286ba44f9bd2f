#pragma once

#include <string>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace Engine {
class Transform;
}

// A named alternative look of a character: a renderer whose object is shown or hidden. A template names the
// renderer's object by its path under the character's root.
struct CharacterSkin {
    std::string name;
    std::string path;
    Engine::Ref<Engine::Renderer> skin;

    ENGINE_JSON_FIELDS(name, path)
};

// A character's skins, one shown at a time.
class CharacterSkinManager {
public:
    static constexpr const char* DEFAULT_SKIN_NAME = "default";

    // Finds each skin's renderer by its path under the root; a path that finds none is logged.
    void Resolve(Engine::Transform& root);
    // The first skin of that name; none when the list has none.
    CharacterSkin* GetSkin(const std::string& name);
    CharacterSkin* GetCurrentSkin() { return GetSkin(currentSkin); }
    CharacterSkin* SetSkin(const std::string& name) { return SetSkin(GetSkin(name)); }
    // Hides the current skin and shows the one given (which becomes current); without one the previous is
    // shown again. The skin shown afterwards, or none.
    CharacterSkin* SetSkin(CharacterSkin* skin);

    std::string currentSkin;
    std::vector<CharacterSkin> skins;

    ENGINE_JSON_FIELDS(currentSkin, skins)
};
