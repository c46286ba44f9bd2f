/*
 * Binds skins to renderers by path and switches between them by activating their objects. Resolve
 * has to run before SetSkin can show a skin that has no renderer yet, since Show skips those.
 */
#include "island/CharacterSkinManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

void Show(CharacterSkin& skin, bool shown) {
    if (skin.skin) skin.skin->gameObject().SetActive(shown);
}

}  // namespace

void CharacterSkinManager::Resolve(Engine::Transform& root) {
    for (CharacterSkin& skin : skins) {
        // Skins already bound are kept, so a repeated call only retries the missing ones.
        if (skin.skin) continue;
        Engine::Transform* object = root.Find(skin.path);
        Engine::Renderer* renderer = object ? object->gameObject().GetComponent<Engine::Renderer>() : nullptr;
        if (!renderer)
            Engine::Debug::LogError("Skin " + skin.name + " of " + root.gameObject().name() +
                                    ": no renderer at \"" + skin.path + "\"");
        skin.skin = renderer;
    }
}

CharacterSkin* CharacterSkinManager::GetSkin(const std::string& name) {
    for (CharacterSkin& skin : skins)
        if (skin.name == name) return &skin;
    return nullptr;
}

CharacterSkin* CharacterSkinManager::SetSkin(CharacterSkin* skin) {
    // Taken before currentSkin changes. Hiding comes first, so choosing the current skin again
    // still leaves it visible.
    CharacterSkin* previous = GetCurrentSkin();
    if (previous) Show(*previous, false);
    if (skin) {
        Show(*skin, true);
        currentSkin = skin->name;
        return skin;
    }
    if (previous) Show(*previous, true);
    return previous;
}
