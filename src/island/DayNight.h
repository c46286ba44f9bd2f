#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

// An area of the island that the day and evening tint paints, unless it is locked.
struct LockedLocation {
    bool isLocked = false;
    Engine::Ref<Engine::GameObject> tr;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;

    Engine::Color CurrentColor() const { return _currentColor; }
    // Paints every renderer that still exists.
    void SetCurrentColor(Engine::Color color);

private:
    Engine::Color _currentColor = Engine::Color::white();
};

// Tints the island's open areas towards the day colour on key D and the evening colour on key N: one fade at
// a time, 60 steps 0.02 s apart, each 2 % of the way that is left (about 70 % in all).
class DayNight : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "DayNight";
    static constexpr int kSteps = 60;
    static constexpr float kBlend = 0.02f;
    static constexpr double kStepTime = 0.02;

    // Stops the fade that runs and starts one towards the colour.
    void Fade(Engine::Color target);

    std::vector<LockedLocation> locations;
    Engine::Color dayColor = Engine::Color::white();
    Engine::Color eveningColor{0, 0, 1, 1};
    // Authored: the areas' roots and, in the same order, whether each is locked; the renderers of an area
    // are the sprite renderers under its root.
    std::vector<Engine::Ref<Engine::GameObject>> _areas;
    std::vector<bool> _areasLocked;

    ENGINE_JSON_FIELDS(dayColor, eveningColor, _areasLocked)
    ENGINE_PREFAB_REFS(_areas)

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine FadeRoutine(Engine::Color target);

    Engine::RoutineHandle _fade{};
};
