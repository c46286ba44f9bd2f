/*
 * Assembles a field, gun and session by hand, then gives tests the means to fill the grid, run a
 * pop wave and read back what popped, sounded or charged the totem. The fixture's SetUp runs
 * BeforeField and then BuildFieldScene, whose mechanic manager AddCell depends on. The sound,
 * effect and totem queries look at engine-wide objects and records, not at fixture members, so
 * they report on whatever the running scene holds.
 */
#include "support/FieldTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bubble/field/LevelScene.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/LevelRun.h"
#include "bubble/level/TotemLogic.h"
#include "bubble/mechanics/Mechanic.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Application.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"

namespace TestSupport {

FieldScene BuildFieldScene() {
    FieldScene scene;
    scene.field = &LevelRun::BuildField();
    scene.gun = &LevelScene::BuildGun(*scene.field);
    scene.session = Engine::GameObject::Create("SessionAssistant")->AddComponent<SessionAssistant>();
    // The shipped clips, and one wow effect.
    const std::filesystem::path resources = Engine::Application::ResourcesPath();
    // The sound box is filled while the resources path points at the source tree; the previous
    // path is put back straight afterwards, so the rest of the test keeps the one it had.
    Engine::Application::SetResourcesPath(NORVANES_SOURCE_DIR "/content/resources");
    scene.session->AddSoundBox();
    Engine::Application::SetResourcesPath(resources);
    Engine::GameObject* wow = Engine::GameObject::Create("Wow", &scene.session->transform());
    wow->SetActive(false);
    scene.session->wowEffects.emplace_back(wow);
    scene.session->FC = scene.field;
    scene.session->ListenTo(*scene.field);
    scene.session->SubscribeGun(*scene.gun);
    scene.field->MM = std::make_unique<Bubble::MechanicManager>(*scene.field);
    return scene;
}

void FieldTest::SetUp() {
    // The base SetUp resets the application, so it has to come before BeforeField and the build,
    // whose work would otherwise meet that reset.
    EngineTest::SetUp();
    BeforeField();
    const FieldScene scene = BuildFieldScene();
    field = scene.field;
    gun = scene.gun;
    session = scene.session;
}

FieldItemPtr FieldTest::AddCell(int line, int row,
                                std::vector<std::shared_ptr<Bubble::Mechanics::Base::IMechanic>> layers) {
    FieldItemPtr item = field->CreateEmptyFieldItem(Engine::Instantiate(field->itemPrefab));
    item->SetPosition(line, row, true, false);
    std::vector<Bubble::Mechanics::Base::MechanicPtr> stack;
    for (auto& logic : layers) {
        stack.push_back(Bubble::Mechanics::Base::Mechanic::Create(item, std::move(logic)));
        // The manager is given a raw pointer; ownership stays in the stack, which moves into the
        // item below in the order the layers were passed.
        field->MM->SortMechanic(stack.back().get());
    }
    item->SetMechanics(std::move(stack));
    field->AddItemToField(item);
    return item;
}

int FieldTest::Sounds(const std::string& name, float volumeScale) const {
    const std::vector<PlayedSound> played = LevelSounds();
    // Matches through PlayedSound's equality, which compares the scale exactly: a clip played at
    // 1.0 is not counted when 2.0 is asked for.
    return static_cast<int>(std::count(played.begin(), played.end(), PlayedSound{name, volumeScale}));
}

std::vector<PlayedSound> LevelSounds() {
    const SessionAssistant* session = SessionAssistant::Instance();
    // Level sounds are told apart by the name of the object that carries the source; without a
    // session or its sound box the name "Sound" is used instead.
    const std::string source = session && session->sound ? session->sound->gameObject().name() : "Sound";
    std::vector<PlayedSound> sounds;
    for (const Engine::AudioPlayRecord& record : Engine::AudioSource::played())
        if (record.oneShot && record.source == source) sounds.push_back({record.clip, record.volumeScale});
    return sounds;
}

bool Heard(const PlayedSound& sound) {
    const std::vector<PlayedSound> played = LevelSounds();
    return std::find(played.begin(), played.end(), sound) != played.end();
}

namespace {
constexpr int kCountingCapacity = 100;
}

void FieldTest::CountWithTotem() {
    TotemLogic* totem = TotemLogic::Current();
    ASSERT_TRUE(totem) << "a level HUD with its totem";
    totem->isFormAdditionalSteps = false;
    totem->Init(*gun, *field->BC, kCountingCapacity);
    ASSERT_TRUE(totem->isInited);
}

int FieldTest::TotemFed() const {
    const TotemLogic* totem = TotemLogic::Current();
    // Progress is a share of the capacity, so 7 bubbles read as about 0.07; rounding gives 7 even
    // when the float product lands just under it, where a plain cast would give 6.
    return totem ? static_cast<int>(std::lround(totem->Progress() * kCountingCapacity)) : 0;
}

std::vector<int> FieldTest::StepToEnd(const std::vector<FieldItemPtr>& watched, int limit) {
    std::vector<int> went(watched.size(), 0);
    // Frames count from 1 so that 0 stays free for cells that were never destroyed. If no wave is
    // running on entry, no frame is stepped and every entry is 0.
    for (int frame = 1; frame <= limit && field->waveFlag(); ++frame) {
        Step(1.0f / 60);
        for (size_t i = 0; i < watched.size(); ++i)
            if (!went[i] && watched[i]->IsDestroyed()) went[i] = frame;
    }
    EXPECT_FALSE(field->waveFlag()) << "the wave did not end";
    return went;
}

void RegisterEffects(std::initializer_list<Bubble::EffectsEnum> effects) {
    for (const Bubble::EffectsEnum effect : effects) {
        const std::string name(Bubble::ToString(effect));
        // A template already registered under the effect's name is kept, so a test can put in its
        // own first.
        if (Engine::Templates::Has(name)) continue;
        Engine::Templates::Register(name, [](Engine::GameObject& copy) {
            copy.AddComponent<Bubble::PoolableObject>()->timeToDeactivate = 1;
            copy.AddComponent<Engine::Animation>()->AddClip({"burst", 1});
        });
    }
}

int Playing(Bubble::EffectsEnum effect) {
    int count = 0;
    // The activated flag leaves out copies that exist but are not in use.
    for (auto* copy : Engine::FindObjectsOfType<Bubble::PoolableObject>())
        if (copy->isActivated && copy->prefabName == Bubble::ToString(effect)) ++count;
    return count;
}

FieldItemPtr FieldTest::AddBubble(int line, int row, int color) {
    return AddCell(line, row, {std::make_shared<Bubble::Mechanics::Logic::RegularBubbles>(color, -1)});
}

void FieldTest::HangColumn(int row, int lastLine, int color) {
    for (int line = 0; line <= lastLine; ++line) AddBubble(line, row, color);
}

std::vector<std::string> StaleChainKeys(const FieldController& field) {
    std::vector<std::string> stale;
    for (int line = 0; line < field.LinesCount(); ++line)
        for (int row = 0; row < 11; ++row) {
            const FieldItem* cell = field.GetItemByIds(line, row);
            // An empty slot is expected to hold a default ChainKey, so a key left behind by a
            // removed cell is reported too.
            if (field.ChainKeyAt(line, row) != (cell ? cell->GetChainKey() : ChainKey{}))
                stale.push_back(std::to_string(line) + ":" + std::to_string(row));
        }
    return stale;
}

FieldItemPtr FieldTest::Shot(int line, int row, std::shared_ptr<Bubble::Mechanics::Base::IMechanic> layer) {
    // Built from the same template as AddCell's cells, but neither filed in the manager nor added
    // to the grid here.
    FieldItemPtr shot = field->CreateEmptyFieldItem(Engine::Instantiate(field->itemPrefab));
    shot->AddMechanic(Bubble::Mechanics::Base::Mechanic::Create(shot, std::move(layer)));
    shot->SetPosition(ItemPosition{line, row});
    return shot;
}

}  // namespace TestSupport
