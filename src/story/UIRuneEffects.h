#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// The flying rune of a task card: the rune, the group that fades it, and its trail's particle systems.
class UIRuneEffects : public Engine::Component {
public:
    Engine::GameObject* Rune() const { return _rune.Get(); }
    void SetRune(Engine::GameObject* rune) { _rune = rune; }
    Engine::UI::CanvasGroup* RuneCanvasGroup() const { return _runeCanvasGroup.Get(); }
    void SetRuneCanvasGroup(Engine::UI::CanvasGroup* group) { _runeCanvasGroup = group; }
    void AddParticles(Engine::ParticleSystem& particles) { _particles.emplace_back(&particles); }

    // Every particle system's local scale becomes the island UI camera's aspect over 0.75; none without
    // the island HUD or its camera.
    void SetParticlesScale();

private:
    Engine::Ref<Engine::GameObject> _rune;
    Engine::Ref<Engine::UI::CanvasGroup> _runeCanvasGroup;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
};

// The "-N" of runes spent on a card: the label and the group that fades it.
class UIMinusRune : public Engine::Component {
public:
    Engine::UI::CanvasGroup* CanvasGroup() const { return _canvasCanvasGroup.Get(); }
    Engine::UI::Text* TextRunes() const { return _textRunes.Get(); }
    void Set(Engine::UI::CanvasGroup& group, Engine::UI::Text& text) {
        _canvasCanvasGroup = &group;
        _textRunes = &text;
    }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasCanvasGroup;
    Engine::Ref<Engine::UI::Text> _textRunes;
};
