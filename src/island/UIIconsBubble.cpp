/*
 * Shows a row of icons over a character, chosen by a text key that is split into sprite names.
 * Showing attaches the bubble and fills its slots before it becomes active; hiding detaches it and
 * parks it far off.
 */
#include "island/UIIconsBubble.h"

#include "core/content/CommonSprites.h"
#include "engine/GameObject.h"
#include "island/BaseCharacter.h"

void UIIconsBubble::Show(BaseCharacter& character, const std::string& iconsKey) {
    _characterTransform = &character.gameObject();
    SetTarget(&character.Transform(), character.dialogueOffset);
    SetIcons(iconsKey);
    gameObject().SetActive(true);
}

void UIIconsBubble::Hide() {
    _characterTransform.Reset();
    SetTarget(nullptr, {});
    gameObject().SetActive(false);
    transform().SetPosition({-1000, -1000, 0});
}

std::vector<std::string> UIIconsBubble::IconNames(std::string_view key) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < key.size()) {
        const std::size_t end = key.find_first_of(",.!?;: ", start);
        if (end != start) names.emplace_back(key.substr(start, end - start));
        // Leaves before end + 1 could wrap round to 0 and start the key over. "a, b!" gives "a"
        // and "b"; the empty piece between comma and blank is dropped.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return names;
}

void UIIconsBubble::SetIcons(const std::string& key) {
    const std::vector<std::string> names = IconNames(key);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Engine::UI::Image* slot = icons[i].Get();
        if (!slot) continue;
        // Each slot is cleared first so that no icon of an earlier key remains. A name without a
        // picture leaves its own slot empty instead of moving the later ones up, and names beyond
        // the last slot are ignored.
        slot->SetSprite({});
        slot->gameObject().SetActive(false);
        if (i >= names.size() || !HasCommonSprite(kIconsFolder, names[i])) continue;
        slot->SetSprite(std::string(kIconsFolder) + "/" + names[i]);
        slot->gameObject().SetActive(true);
    }
}
