#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The magic chest on the island HUD: its levels counted toward the next chest, and a shine with an open
// button while a stored chest waits. Every ten won main levels it stores a chest with its rewards drawn;
// stored chests open oldest first, one per window. The island building "L1_MysteriousChest" shows the
// waiting chest as well, animated.
class ChestUI : public Engine::Component {
public:
    static constexpr const char* kBuilding = "L1_MysteriousChest";
    static constexpr int kChestSkin = 2;
    static constexpr const char* kChestAnimation = "animation";
    static constexpr int kLevelsPerChest = 10;
    static constexpr int kRichManOpenings = 10;

    // The widget's template parts: icon, shine, open button, progress bar and its count.
    static void Build(Engine::GameObject& widget, ChestUI& chest);

    // Hides the widget while the chest is locked; otherwise shows "levels/needed", stores a chest when the
    // levels are in (its number the last stored + 1, or levels ÷ 10 with none stored; its rewards drawn;
    // saved), logs "Rewards COUNT: N" and shows the full or the empty look, on the island building too.
    void UpdateValues();
    // Nothing while a cut-scene runs or a HUD control is opening a window. With no rewards stored, the
    // chest's progress popup; else the oldest stored chest's window, the opening counted and saved.
    void OpenChest();

    Engine::Ref<Engine::UI::Image> icon;
    std::string iconName = "HudChestIcon";
    Engine::Ref<Engine::GameObject> shine;
    Engine::Ref<Engine::GameObject> openButton;
    Engine::Ref<Engine::UI::Slider> progress;
    Engine::Ref<Engine::UI::Text> progressText;
    Engine::Ref<Engine::UI::CanvasGroup> group;
    // The island building's skin 2, its still chest picture (child 0) and its animated chest (child 1).
    Engine::Ref<Engine::GameObject> MistChest;
    Engine::Ref<Engine::GameObject> chestOnLoc;
    Engine::Ref<Engine::GameObject> chestImage;

private:
    void ShowFull(bool full);
    void FindChestOnLocation();
    // Damaged saves: numbers of stored rewards missing from the list are put back and numbers without
    // rewards are dropped, both logged; the list is then oldest first.
    static void RepairStoredChests();
};
