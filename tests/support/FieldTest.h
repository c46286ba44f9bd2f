#pragma once

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/GunController.h"
#include "bubble/field/PoolManager.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/mechanics/IMechanic.h"
#include "support/EngineTest.h"

namespace TestSupport {

// A level scene's field with its camera, gun and level run (bound to the field and its gun, with its sound
// box holding the shipped clips and one wow effect), an empty grid and a fresh mechanic manager.
struct FieldScene {
    FieldController* field = nullptr;
    GunController* gun = nullptr;
    SessionAssistant* session = nullptr;
};
FieldScene BuildFieldScene();

// A test on a FieldScene.
class FieldTest : public EngineTest {
protected:
    void SetUp() override;
    // Runs on the clean engine before the field is built (templates the field's scene should find).
    virtual void BeforeField() {}

    // A cell from the field's template at (line, row) with these layers (top first), filed in the manager
    // and put into the grid.
    FieldItemPtr AddCell(int line, int row,
                         std::vector<std::shared_ptr<Bubble::Mechanics::Base::IMechanic>> layers);
    // A cell holding one regular bubble of that colour (group -1).
    FieldItemPtr AddBubble(int line, int row, int color);
    // Bubbles of the colour in the row from line 0 down to lastLine: a column that holds on the ceiling what
    // touches its lowest cell, so that the end of a turn does not let it fall.
    void HangColumn(int row, int lastLine, int color);
    // A fired cell with that layer that has snapped to (line, row), not yet in the grid: what the gun's shot
    // hands to ApplyNewItem.
    FieldItemPtr Shot(int line, int row, std::shared_ptr<Bubble::Mechanics::Base::IMechanic> layer);

    // Steps frames of 1/60 s until the pop wave is over (at most `limit` frames); the frame each watched cell
    // went in (0: it stayed).
    std::vector<int> StepToEnd(const std::vector<FieldItemPtr>& watched, int limit = 400);
    // Level sounds of that name played so far at that volume scale.
    int Sounds(const std::string& name, float volumeScale = 2.0f) const;
    // Arms the level HUD's totem at a capacity of 100 bubbles, empty, so that its charge counts the bubbles
    // fed to it; TotemFed reads that count (0 without a HUD).
    void CountWithTotem();
    int TotemFed() const;

    FieldController* field = nullptr;
    GunController* gun = nullptr;
    SessionAssistant* session = nullptr;
};

// A level one-shot that sounded: its clip and volume scale.
struct PlayedSound {
    std::string name;
    float volumeScale = 1;
    bool operator==(const PlayedSound&) const = default;
    friend void PrintTo(const PlayedSound& sound, std::ostream* os) {
        *os << '"' << sound.name << "\" at " << sound.volumeScale;
    }
};
// What the level's one-shot source played so far, oldest first.
std::vector<PlayedSound> LevelSounds();
bool Heard(const PlayedSound& sound);

// Registers a visible one-second effect template for each effect not registered yet; the field's pool takes
// the templates registered before it is built (call from BeforeField).
void RegisterEffects(std::initializer_list<Bubble::EffectsEnum> effects);
// Copies of the effect playing now.
int Playing(Bubble::EffectsEnum effect);

// The slots whose kept chain key is not the one their cell's layers give (Empty for an empty slot), as
// "line:row"; none while the field's keys follow its cells.
std::vector<std::string> StaleChainKeys(const FieldController& field);

// The value of Engine::Random::Value() that makes Random::Range(0, count) draw `pick`.
inline double DrawOf(int pick, int count) {
    return (pick + 0.5) / count;
}

}  // namespace TestSupport
