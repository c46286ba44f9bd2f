#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/ui/Image.h"
#include "island/UIMapAttachedElement.h"

class BaseCharacter;

// A bubble of icons pinned over a character: the icon names of a key, each shown in its slot when the
// common resources have its picture.
class UIIconsBubble : public UIMapAttachedElement {
public:
    static constexpr std::string_view ClassName = "UIIconsBubble";
    static constexpr const char* kIconsBundle = "commonresources";
    static constexpr const char* kIconsFolder = "UI/BubbleIcons";

    std::vector<Engine::Ref<Engine::UI::Image>> icons;
    ENGINE_PREFAB_REFS(icons)

    // Follows the character at its dialogue offset with the key's icons, and shows the bubble.
    void Show(BaseCharacter& character, const std::string& iconsKey);
    // Forgets the character, hides the bubble and moves it out of sight.
    void Hide();
    // The key's names (split at , . ! ? ; : and blanks) fill the slots in order; the other slots are hidden.
    void SetIcons(const std::string& key);
    // The names of a key, empty pieces dropped.
    static std::vector<std::string> IconNames(std::string_view key);

private:
    Engine::Ref<Engine::GameObject> _characterTransform;
};
