/*
 * Gathers the sprite renderers of each area at Start and fades the unlocked areas towards a colour
 * with a routine.
 */
#include "island/DayNight.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

void LockedLocation::SetCurrentColor(Engine::Color color) {
    _currentColor = color;
    for (const auto& renderer : renderers)
        if (renderer) renderer->SetColor(color);
}

void DayNight::Start() {
    locations.clear();
    for (std::size_t i = 0; i < _areas.size(); ++i) {
        LockedLocation& area = locations.emplace_back();
        area.tr = _areas[i];
        // An area beyond the end of _areasLocked counts as open.
        area.isLocked = i < _areasLocked.size() && _areasLocked[i];
        if (area.tr)
            for (Engine::SpriteRenderer* renderer :
                 area.tr->GetComponentsInChildren<Engine::SpriteRenderer>(true))
                area.renderers.emplace_back(renderer);
    }
}

void DayNight::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::D))
        Fade(dayColor);
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::N))
        Fade(eveningColor);
}

void DayNight::Fade(Engine::Color target) {
    // Two fades at once would pull the same colours towards different targets.
    StopRoutine(_fade);
    _fade = StartRoutine(FadeRoutine(target), "DayNight");
}

Engine::Routine DayNight::FadeRoutine(Engine::Color target) {
    for (int step = 0; step < kSteps; ++step) {
        // Each step starts from the colour reached so far: from 1 towards 0 a channel goes 0.98,
        // 0.9604 and ends near 0.30, so the target is approached, not reached.
        for (LockedLocation& area : locations)
            if (!area.isLocked)
                area.SetCurrentColor(Engine::Color::Lerp(area.CurrentColor(), target, kBlend));
        co_await Engine::WaitForSeconds(kStepTime);
    }
}
