// A level of regular bubbles: a frame of the pop wave, of the fall and of the level scene; the pop-and-fall
// computation of the field against a plain breadth-first fill and support pass over the same grid, and
// against the floor of that computation over flat arrays; a frame's drawing of the field (offscreen, SDL's
// software renderer at 1080x1920 on a surface of a window's format, the stand-in art), and a still one that
// draws nothing new; frames of the field in a window on the display, paced as the game paces them; a frame
// of the game's level scene while the player aims at a level of 12 or 96 lines.
//
// A level file holds at most 999 lines; the fields here are 24 and 96 full lines. Line 0 holds
// colour 1, the upper half below it colour 2 and the lower half colour 3; a shot of colour 2 under line 0
// pops the whole upper half and the lower half falls with it. Every fifth slot of the lower half holds
// a special kind instead, in turn a fog or an ice over a bubble of colour 3, a stone, a spiny bubble, a
// random blocker, leaves, a two-colour, a copying or a jellyfish bubble, a horizontal or vertical line blast,
// a turtle, a light-magic bubble, a bomb, an explosive barrel, a flower, a sprout over a bubble of colour 3,
// a vine, a blowball, soap, a closed orc over a bubble of colour 3, an extra-moves bubble, a kettle, a
// snake, a spirit bubble, a group of spirits, a winged bubble, a normalizer, magic axes, a magic spear
// turning through every direction, a crow over a bubble of colour 3 or a gift: the covers and vines next to
// the popped half go with it, a copying bubble lying next to it takes its colour, the turtles losing their
// hold are saved where they are and fly off, and the rest falls with the lower half (the winged bubbles fly
// off instead).
// The support check is also timed with a vortex in the lower half's first slot, or a rope tied to three of
// its slots, which then holds the whole lower half. The end of a move is timed on its own: the field's
// move-complete event raised to the per-move handlers of the kinds.
// A whole turn is timed frame by frame: a shot of colour 3 aimed straight up through the gun's aim, its
// flight, its landing under the lowest line, the wave through the lower half with every kind in it, the fall
// of what is left hanging and the scroll; the worst frame is the turn's time, with the worst of each phase.
// A frame of each booster's blast into the lower half is timed too, on 24 and 96 lines whose kinds are
// counted from the lowest line, so that the shot meets the same ones and takes the same cells at both
// sizes. A bandit's move is timed on 24 and 96 full lines with a bandit three lines above the lowest: every
// cell marked to fall, the bandit holding them all, then its colour step after the move. The gun's scan of
// the colours left on the field is timed on 24 and 96 lines.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/StandIns.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/AutoPlayer.h"
#include "bubble/level/BanditController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/BoostersController.h"
#include "bubble/level/LevelRun.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/mechanics/Mechanic.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "bubble/mechanics/RopeController.h"
#include "bubble/mechanics/VortexBubble.h"
#include "bubble/mechanics/VortexController.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/render/View.h"

namespace {

using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Logic::RegularBubbles;

constexpr float kFrame = 1.0f / 60;
// The one free slot of the full field, where the shot lands.
constexpr ItemPosition kShot{1, 0};

int ColorOfLine(int line, int lines) {
    if (line == 0) return 1;
    return line <= lines / 2 ? 2 : 3;
}

// The level data of the kinds that read some: a spear turning clockwise through every direction.
const Engine::Json& DataOf(const std::string& kind) {
    static const Engine::Json spear = *Engine::ParseJson(
        R"({"index": 0, "rotation": 1, "positions": [true, true, true, true, true, true, true, true]})");
    static const Engine::Json none;
    return kind == "MagicSpears" ? spear : none;
}

// A cell of these layers, top first: logic class names, "" for a regular bubble of the colour.
FieldItemPtr MakeCell(FieldController& field, int line, int row, int color,
                      const std::vector<std::string>& kinds = {""}) {
    FieldItemPtr item = field.CreateEmptyFieldItem(Engine::Instantiate(field.itemPrefab));
    item->SetPosition(line, row, true, false);
    std::vector<Bubble::Mechanics::Base::MechanicPtr> stack;
    for (const std::string& kind : kinds) {
        stack.push_back(Mechanic::Create(
            item, kind.empty() ? std::make_shared<RegularBubbles>(color, -1)
                               : Bubble::Mechanics::Logic::MechanicBase::Create(kind, DataOf(kind))));
        field.MM->SortMechanic(stack.back().get());
    }
    item->SetMechanics(std::move(stack));
    return item;
}

// Where the turn of special kinds starts: at line 0's first slot, or at the lowest line's, so that the
// lowest lines hold the same kinds whatever the field's size.
enum class KindsFrom { Top, LowestLine };

// The layers of a slot: every fifth slot of the lower half holds one of the special kinds in turn.
std::vector<std::string> KindsAt(int line, int row, int lines, KindsFrom from = KindsFrom::Top) {
    static const std::vector<std::vector<std::string>> kSpecial = {
        {"FogBubble", ""},      {"Ice", ""},
        {"StoneBubble"},        {"SpinyBubble"},
        {"RandomBlocker"},      {"Leaves"},
        {"DoubleBubble"},       {"DuplicateBubble"},
        {"JellyfishBubble"},    {"HorizontalLineBlast"},
        {"VerticalLineBlast"},  {"Turtles"},
        {"LightMagicalBubble"}, {"BombBubble"},
        {"ExplosiveBarrel"},    {"FlowerBubble"},
        {"SproutBubble", ""},   {"VineBubble"},
        {"BlowballBubble"},     {"SoapBubble"},
        {"OrcBubble", ""},      {"PlusMoves"},
        {"KattleBubble"},       {"SnakeBubble"},
        {"CapturedSpirits"},    {"GroupOfSpirits"},
        {"WingedBubbles"},      {"Normalizer"},
        {"MagicAxes"},          {"MagicSpears"},
        {"Crow", ""},           {"GiftBubble"},
    };
    const int slot = (from == KindsFrom::Top ? line : lines - 1 - line) * 11 + row;
    if (line <= lines / 2 || slot % 5 != 0) return {""};
    return kSpecial[(slot / 5) % kSpecial.size()];
}

// What holds the lower half when it loses its support.
enum class Anchor { None, Vortex, Rope };

// The field scene of the tests: field, gun, level controller, with `lines` full lines and one empty below.
struct Level {
    // The gun's hand holds the colours of `queue` first.
    explicit Level(int lines, Anchor anchor = Anchor::None, std::vector<int> queue = {},
                   KindsFrom kinds = KindsFrom::Top)
        : lines(lines), anchor(anchor), kinds(kinds) {
        Engine::Application::Reset();
        Engine::Debug::SetConsoleOutput(false);
        field = &LevelRun::BuildField();
        gun = &LevelScene::BuildGun(*field);
        Engine::GameObject::Create("SessionAssistant")->AddComponent<SessionAssistant>();
        field->MM = std::make_unique<Bubble::MechanicManager>(*field);
        Fill();
        field->LevelSettings.allowedColors = {1, 2, 3};
        field->LevelSettings.stepsCount = 1000;
        field->LevelSettings.gunQueue = std::move(queue);
        gun->Init(*field);
        Engine::Application::Frame(kFrame);
    }
    ~Level() { Engine::Application::Reset(); }

    void Fill() {
        for (int line = 0; line < lines; ++line)
            for (int row = 0; row < SlotCount(line); ++row)
                if (line != kShot.line || row != kShot.row)
                    field->AddItemToField(MakeCell(*field, line, row, ColorOfLine(line, lines),
                                                   KindsAt(line, row, lines, kinds)));
        if (anchor == Anchor::Vortex) {
            const auto logic = std::make_shared<Bubble::Mechanics::Logic::VortexBubble>();
            const FieldItemPtr held = field->GetItemPtr(lines / 2 + 1, 0);
            held->DeleteAndChange(Mechanic::Create(held, logic));
            field->VortexController = std::make_unique<::VortexController>(*field);
            field->VortexController->vortexes.push_back(logic);
        }
        if (anchor == Anchor::Rope) {
            field->RopeController = std::make_unique<Bubble::Rope::RopeController>(*field);
            const int top = lines / 2 + 1;
            for (const ItemPosition knot :
                 {ItemPosition{top, 0}, ItemPosition{top, 4}, ItemPosition{top + 2, 2}})
                field->RopeController->SortRopePart({1, false, knot});
            field->RopeController->InitRopes();
        }
        field->UpdateLocks();
        field->TryCreateNewFieldLine(lines);
        // Where the turn's scroll keeps it: the lowest lines in view.
        field->TR().SetPosition({-5, field->ScrollTarget(false), 1});
    }
    // A fresh field after a turn: every routine and tween of the old one stopped, the grid refilled. The old
    // cells are gone before the new ones come, as when a level opens after the field was cleared.
    void Refill() {
        field->ClearAll();
        Engine::Application::Frame(kFrame);
        field->MM = std::make_unique<Bubble::MechanicManager>(*field);
        Fill();
        field->OpenPlay();
        Engine::Application::Frame(kFrame);
    }
    // A shot of colour 2 landing in the free slot of line 1 as the shot's flight ends.
    void Land() { field->ApplyNewItem(MakeCell(*field, kShot.line, kShot.row, 2)); }
    // Cells with the shot.
    int Cells() const { return static_cast<int>(field->GetAllItems().size()) + 1; }

    int lines;
    Anchor anchor;
    KindsFrom kinds;
    FieldController* field = nullptr;
    GunController* gun = nullptr;
};

// One frame of the pop wave: frames outside the wave are stepped untimed.
void BM_PopWaveFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    level.Land();
    for (auto _ : state) {
        if (!level.field->waveFlag()) {
            state.PauseTiming();
            level.Refill();
            level.Land();
            state.ResumeTiming();
        }
        Engine::Application::Frame(kFrame);
    }
}

// One frame while cells fall: the wave and the rest of the turn are stepped untimed.
void BM_FallFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    const auto falling = [&] { return !level.field->waveFlag() && !level.field->freeItems.empty(); };
    const auto untilFalling = [&] {
        for (int frame = 0; frame < 2000 && !falling(); ++frame) Engine::Application::Frame(kFrame);
    };
    level.Land();
    untilFalling();
    for (auto _ : state) {
        if (!falling()) {
            state.PauseTiming();
            level.Refill();
            level.Land();
            untilFalling();
            state.ResumeTiming();
        }
        Engine::Application::Frame(kFrame);
    }
}

// The fill of the shot's chain and its depths, then the support check once the chain has gone. The falls
// themselves are not started (the goal counts as complete), so the check alone is timed. With a vortex
// (second argument 1) or a rope (2) the check ends by holding the lower half on it. Each pass starts from a
// refilled field, untimed: a check drops the lower lines it lets go and moves or saves their turtles and
// winged bubbles. The refill takes far longer than the pass, hence the shorter minimum time.
void BM_FieldPopAndFall(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), static_cast<Anchor>(state.range(1)));
    FieldController& field = *level.field;
    const int cells = level.Cells();
    for (auto _ : state) {
        state.PauseTiming();
        level.Refill();
        const FieldItemPtr shot = MakeCell(field, kShot.line, kShot.row, 2);
        field.AddItemToField(shot);
        level.gun->isCompleteTarget = true;
        field.EndPlay();
        state.ResumeTiming();
        field.chain.clear();
        field.chain.push_back({shot, {shot->CurrentMech()->shared_from_this()}});
        field.GetItemNeighbors(*shot, field.chain);
        for (const auto& entry : field.chain) entry.first->waveDepth = 0;
        field.SetChainWave(*shot, field.chain, 1);
        state.PauseTiming();
        for (const auto& entry : field.chain) field.RemoveItemFromField(*entry.first);
        state.ResumeTiming();
        field.FreeItemsFall(nullptr);
    }
    state.SetItemsProcessed(state.iterations() * cells);
    state.counters["chain"] = static_cast<double>(field.chain.size());
}

// The end of a move: the move-complete event raised to the per-move handlers, each asking whether its cell
// is in view. After the first raisings the extra-moves bubbles in view have expired and the snakes in view
// have bitten; the orcs, kettles and spears keep turning, the others keep asking.
void BM_MoveComplete(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    for (int move = 0; move < 3; ++move) level.field->OnFieldMoveComplete.Raise();
    const size_t handlers = level.field->OnFieldMoveComplete.Count();
    for (auto _ : state) level.field->OnFieldMoveComplete.Raise();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(handlers));
    state.counters["handlers"] = static_cast<double>(handlers);
}

// The phases of a turn, in the order a frame is put in one when it belongs to several.
enum Phase { kLanding, kWave, kFall, kScroll, kFlight, kAim, kRest, kPhases };
constexpr std::array<const char*, kPhases> kPhaseNames{"landing", "wave", "fall", "scroll",
                                                       "flight",  "aim",  "rest"};

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game's level scene on a clean engine, without a level yet: its field.
FieldController& OpenLevelScene() {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    Game::RegisterScenes();
    Engine::SceneManager::LoadScene(SceneNames::kLevel);
    for (int i = 0; i < 3; ++i) Engine::Application::Frame(kFrame);
    return *FieldController::Instance();
}

// A level file of the benchmark's field: the layers of KindsAt, the colours of ColorOfLine, the gun's hand
// all of colour 3.
std::string KindsLevelFile(int lines) {
    Engine::Json field = Engine::Json::array();
    for (int line = 0; line < lines; ++line) {
        Engine::Json items = Engine::Json::array();
        for (int row = 0; row < SlotCount(line); ++row) {
            Engine::Json layers = Engine::Json::array();
            for (const std::string& kind : KindsAt(line, row, lines)) {
                if (kind.empty())
                    layers.push_back({{"id", "RegularBubbles"},
                                      {"data", {{"color", ColorOfLine(line, lines)}, {"group", -1}}}});
                else if (const Engine::Json& data = DataOf(kind); !data.is_null())
                    layers.push_back({{"id", kind}, {"data", data}});
                else
                    layers.push_back({{"id", kind}});
            }
            items.push_back({{"row", row}, {"mechanics", layers}});
        }
        field.push_back({{"line", line}, {"items", items}});
    }
    const Engine::Json level{{"levelSettings",
                              {{"allowedColors", {1, 2, 3}},
                               {"minGroupSize", 3},
                               {"maxGroupSize", 4},
                               {"gunQueue", std::vector<int>(200, 3)},
                               {"stepsCount", 200}}},
                             {"target", {{"id", "DestroyAllBubbles"}}},
                             {"mechanicsSettings", Engine::Json::array()},
                             {"field", field}};
    return Engine::DumpJson(level);
}

// A whole turn in the game's level scene, the level's field of every kind freshly loaded: the time of an
// iteration is the turn's worst frame (CPU time of the thread), the counters the worst frame of each phase
// in microseconds, averaged over the turns.
void BM_TurnWorstFrame(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    FieldController& field = OpenLevelScene();
    GunController& gun = *field.gun;
    // Seeded, so that a run's turns (the falls' pushes, the relocations) are the same from run to run.
    Engine::Random::Seed(1);
    const std::string file = KindsLevelFile(lines);
    // The field of the turn before goes the way a retry clears it, its per-move handlers with it.
    const auto load = [&] {
        field.ResetLevelState();
        field.DestroyAllItems();
        if (field.LoadLevel(file, "bench level", nullptr) != LevelLoadResult::Loaded) return false;
        for (int frame = 0; frame < 3000 && !(field.isFieldUpdated && !field.moveTween.IsPlaying()); ++frame)
            Engine::Application::Frame(kFrame);
        return true;
    };
    if (!load()) {
        state.SkipWithError("the level file was refused");
        return;
    }
    std::array<double, kPhases> total{};
    std::array<double, kPhases> worst{};
    int frames = 0;
    const auto step = [&](Phase phase) {
        const bool shooting = gun.isShoot;
        const float height = field.transform().position().y;
        const double start = ThreadSeconds();
        Engine::Application::Frame(kFrame);
        const double seconds = ThreadSeconds() - start;
        if (shooting && !gun.isShoot)
            phase = kLanding;
        else if (field.waveFlag())
            phase = kWave;
        else if (!field.freeItems.empty())
            phase = std::min(phase, kFall);
        else if (field.transform().position().y != height)
            phase = std::min(phase, kScroll);
        else if (gun.isShoot)
            phase = std::min(phase, kFlight);
        worst[phase] = std::max(worst[phase], seconds);
        ++frames;
    };
    for (auto _ : state) {
        worst = {};
        const Engine::Vector3 origin = gun.transform().position();
        const Engine::Vector3 aim = gun.cam->WorldToScreenPoint({origin.x, origin.y + 8, 0});
        Engine::Input::InjectPointerDown({aim.x, aim.y});
        step(kAim);
        Engine::Input::InjectPointerMove({aim.x, aim.y});
        step(kAim);
        Engine::Input::InjectPointerUp({aim.x, aim.y});
        step(kFlight);
        for (int frame = 0; frame < 3000 && !(field.isFieldReady() && !field.isTurnRunning); ++frame)
            step(kRest);
        state.SetIterationTime(*std::max_element(worst.begin(), worst.end()));
        for (int phase = 0; phase < kPhases; ++phase) total[phase] += worst[phase];
        if (!load()) state.SkipWithError("the level file was refused");
    }
    const double turns = static_cast<double>(state.iterations());
    for (int phase = 0; phase < kPhases; ++phase)
        state.counters[kPhaseNames[phase]] = total[phase] / turns * 1e6;
    state.counters["frames"] = frames / turns;
    Engine::Random::SetSource(nullptr);
    Engine::Application::Reset();
}

// The plain computation over the same grid: a breadth-first fill of the shot's colour and a support pass.
void BM_PlainPopAndFall(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    const ScriptedAim::PlainGrid grid = ScriptedAim::Snapshot(*level.field);
    for (auto _ : state) benchmark::DoNotOptimize(ScriptedAim::Predict(grid, kShot, 2));
    state.SetItemsProcessed(state.iterations() * level.Cells());
}

// The floor of the pop-and-fall computation: the same fill and support pass over flat arrays of the grid's
// colours, marks instead of cleared flags, nothing allocated per pass.
class FlatGrid {
public:
    explicit FlatGrid(const ScriptedAim::PlainGrid& grid)
        : lines_(static_cast<int>(grid.size())),
          colors_(grid.size() * kRows, -1),
          seen_(colors_.size(), 0),
          queue_(colors_.size()) {
        for (int line = 0; line < lines_; ++line)
            for (int row = 0; row < static_cast<int>(grid[line].size()); ++row)
                colors_[Slot(line, row)] = grid[line][row];
    }

    // Popped plus fallen cells of a shot of the colour into a free slot.
    int PopAndFall(ItemPosition shot, int color) {
        const int start = Slot(shot.line, shot.row);
        colors_[start] = color;
        const unsigned chain = ++mark_;
        int count = Fill(
            start, chain, [&](int slot) { return colors_[slot] == color; }, 1);
        colors_[start] = -1;
        if (count < 3) return 0;
        const unsigned held = ++mark_;
        int holding = 0;
        for (int row = 0; row < SlotCount(0); ++row)
            if (colors_[row] >= 0 && seen_[row] != chain) {
                seen_[row] = held;
                queue_[holding++] = row;
            }
        Fill(
            -1, held, [&](int slot) { return colors_[slot] >= 0 && seen_[slot] != chain; }, holding);
        for (std::size_t slot = 0; slot < colors_.size(); ++slot)
            if (colors_[slot] >= 0 && seen_[slot] != chain && seen_[slot] != held) ++count;
        return count;
    }

private:
    static constexpr int kRows = 11;
    static int Slot(int line, int row) { return line * kRows + row; }

    // Breadth-first from the queued slots (or from `start`), marking what `takes` accepts; gives the count.
    template <class Takes>
    int Fill(int start, unsigned mark, const Takes& takes, int queued) {
        if (start >= 0) {
            seen_[start] = mark;
            queue_[0] = start;
        }
        int end = queued;
        for (int i = 0; i < end; ++i) {
            const int line = queue_[i] / kRows, row = queue_[i] % kRows;
            for (const auto& [l, r] : NeighbourPlaces(line, row)) {
                if (l < 0 || l >= lines_ || r < 0 || r >= SlotCount(l)) continue;
                const int slot = Slot(l, r);
                if (seen_[slot] == mark || !takes(slot)) continue;
                seen_[slot] = mark;
                queue_[end++] = slot;
            }
        }
        return end;
    }

    int lines_;
    std::vector<int> colors_;
    std::vector<unsigned> seen_;
    std::vector<int> queue_;
    unsigned mark_ = 0;
};

void BM_FlatPopAndFall(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    FlatGrid grid(ScriptedAim::Snapshot(*level.field));
    for (auto _ : state) benchmark::DoNotOptimize(grid.PopAndFall(kShot, 2));
    state.SetItemsProcessed(state.iterations() * level.Cells());
}

// The level's field with the stand-in art on a view: offscreen at 1080x1920, or a window of the size asked
// for; null, with the benchmark skipped, where there is none.
std::unique_ptr<Engine::Render::View> FieldView(benchmark::State& state, Level& level, int windowWidth = 0,
                                                int windowHeight = 0) {
    Game::RegisterStandIns();
    level.field->MM->InitColorizable();
    Engine::Application::Frame(kFrame);
    std::string whyNot = "no offscreen renderer";
    std::unique_ptr<Engine::Render::View> view =
        windowWidth > 0 ? Engine::Render::View::OpenWindow("window bench", windowWidth, windowHeight, &whyNot)
                        : Engine::Render::View::Offscreen(1080, 1920);
    if (!view) {
        state.SkipWithError(whyNot.c_str());
        return nullptr;
    }
    view->scene().SetSpriteShapes(Game::StandInShape);
    return view;
}

// Drawing one frame of the field offscreen with the stand-in art: the lines in view are drawn, the cells out
// of view are passed over.
void BM_DrawFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    const std::unique_ptr<Engine::Render::View> view = FieldView(state, level);
    if (!view) return;
    for (auto _ : state) {
        view->Invalidate();
        view->Draw();
    }
    state.SetItemsProcessed(state.iterations() * level.Cells());
}

// A frame of the same field that draws nothing new: what a still screen costs before the draw is skipped.
void BM_DrawStillFrame(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    const std::unique_ptr<Engine::Render::View> view = FieldView(state, level);
    if (!view) return;
    view->Draw();
    for (auto _ : state)
        if (view->Draw()) state.SkipWithError("a still frame was drawn again");
    state.SetItemsProcessed(state.iterations() * level.Cells());
}

// Frames of the field in a window of width x height on the display (a virtual one without a monitor), as the
// game's paced window shows them: a frame's logic step, draw, present and the idle rest of the refresh
// period, each a mean in milliseconds; the label names the renderer. A changing field (third argument 0) is
// drawn every frame, a still one (1) once. Without a display the benchmark says so and is skipped.
void BM_WindowFrame(benchmark::State& state) {
    using Engine::Render::View;
    Level level(24);
    const std::unique_ptr<View> view =
        FieldView(state, level, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!view) return;
    const bool still = state.range(2) != 0;
    double logic = 0, draw = 0, present = 0, idle = 0;
    for (auto _ : state) {
        const double start = View::Seconds();
        view->PumpEvents();
        Engine::Application::Frame(kFrame);
        const double stepped = View::Seconds();
        if (!still) view->Invalidate();
        const bool drawn = view->Draw();
        const double drawnAt = View::Seconds();
        if (drawn) view->Present();
        const double presented = View::Seconds();
        view->WaitForRefresh(start);
        const double end = View::Seconds();
        logic += stepped - start;
        draw += drawnAt - stepped;
        present += presented - drawnAt;
        idle += end - presented;
    }
    const auto perFrame = [&](double seconds) {
        return seconds * 1000 / static_cast<double>(state.iterations());
    };
    state.counters["logic_ms"] = perFrame(logic);
    state.counters["draw_ms"] = perFrame(draw);
    state.counters["present_ms"] = perFrame(present);
    state.counters["idle_ms"] = perFrame(idle);
    state.SetLabel(view->rendererName() + ", " + std::to_string(view->pixelWidth()) + "x" +
                   std::to_string(view->pixelHeight()));
}

// A level file of regular bubbles of generated colours, `lines` full lines.
std::string LevelFile(int lines) {
    std::string field;
    for (int line = 0; line < lines; ++line) {
        std::string items;
        for (int row = 0; row < SlotCount(line); ++row)
            items += std::string(row ? "," : "") + "{\"row\":" + std::to_string(row) +
                     ",\"mechanics\":[{\"id\":\"RegularBubbles\",\"data\":{\"color\":0,\"group\":0}}]}";
        field += std::string(line ? "," : "") + "{\"line\":" + std::to_string(line) + ",\"items\":[" + items +
                 "]}";
    }
    return R"({"levelSettings":{"allowedColors":[1,2,3,4],"minGroupSize":3,"maxGroupSize":4,"gunQueue":[],)"
           R"("stepsCount":30},"target":{"id":"DestroyAllBubbles"},"mechanicsSettings":[],"field":[)" +
           field + "]}";
}

// A frame of the game's level scene while the player aims, the level's lowest 12 lines in view whatever its
// size.
void BM_LevelSceneFrame(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    // The scene alone has no level to start; the level file is read the way the field reads it.
    FieldController* field = &OpenLevelScene();
    if (field->LoadLevel(LevelFile(lines), "bench level", nullptr) != LevelLoadResult::Loaded) {
        state.SkipWithError("the level file was refused");
        return;
    }
    field->TR().SetPosition({-5, 15 + LevelScene::kLineHeight * static_cast<float>(lines - 12), 1});
    field->OpenPlay();
    const Engine::Vector3 aim = field->gun->cam->WorldToScreenPoint({1.5f, 9, 0});
    Engine::Input::InjectPointerDown({aim.x, aim.y});
    for (int i = 0; i < 3; ++i) Engine::Application::Frame(kFrame);
    for (auto _ : state) Engine::Application::Frame(kFrame);
    if (!field->gun->isAIMing) state.SkipWithError("the gun is not aiming");
    Engine::Application::Reset();
}

// One frame of a booster's blast (arg 0: the BoosterType) fired at the lower half, three lines above the
// lowest: the flight is stepped untimed, then each frame until the shot has ended (the blast of its pattern,
// the kinds it sets off, the wait for opened gifts, the field's punch). The kinds are counted from the lowest
// line, so the shot meets the same ones at both sizes. The items are the cells the shots took from the grid
// (blasted, set off or dropped), so the time per item is the time per cell; the counters cells and frames
// are their number per shot and idle_frame_us a frame of the same field before the shot, once its colliders
// are built.
void BM_BoosterBlastFrame(benchmark::State& state) {
    // The straight flight's 0.25 s.
    constexpr int kFlightFrames = 15;
    const auto type = static_cast<BoosterType>(state.range(0));
    Level level(static_cast<int>(state.range(1)), Anchor::None, {}, KindsFrom::LowestLine);
    const ItemPosition target{level.lines - 3, 5};
    const auto fire = [&] {
        const std::shared_ptr<BoosterBase> booster = level.field->BC->InitBooster(type);
        level.gun->ShootPositions = {level.gun->transform().position(),
                                     Engine::Vector3(level.field->GetWorldPos(target.line, target.row))};
        booster->Activate(target.line, target.row);
        for (int i = 0; i < kFlightFrames; ++i) Engine::Application::Frame(kFrame);
    };
    // The same field's frame without a shot, for comparison: what the field costs whatever blasts. The first
    // physics step (the level's second frame) builds every cell's collider once and is left out.
    for (int i = 0; i < 2; ++i) Engine::Application::Frame(kFrame);
    constexpr int kIdleFrames = 200;
    const auto idleStart = std::chrono::steady_clock::now();
    for (int i = 0; i < kIdleFrames; ++i) Engine::Application::Frame(kFrame);
    state.counters["idle_frame_us"] =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - idleStart).count() /
        kIdleFrames;
    const int full = level.Cells();
    fire();
    std::int64_t taken = 0, shots = 1;
    for (auto _ : state) {
        if (!level.field->isBoosterActive) {
            state.PauseTiming();
            taken += full - level.Cells();
            ++shots;
            level.Refill();
            fire();
            state.ResumeTiming();
        }
        Engine::Application::Frame(kFrame);
    }
    taken += full - level.Cells();
    state.SetItemsProcessed(taken);
    state.counters["cells"] = static_cast<double>(taken) / static_cast<double>(shots);
    state.counters["frames"] = static_cast<double>(state.iterations()) / static_cast<double>(shots);
}

// The level file of LevelFile with the goal of beating one bandit of seven cells centred at (centre line,
// row 5); its neighbours are listed in the file's order.
std::string BanditLevelFile(int lines, int centreLine) {
    Engine::Json level = *Engine::ParseJson(LevelFile(lines));
    level["target"]["id"] = "Bandit";
    std::vector<ItemPosition> cells{{centreLine, 5}};
    for (const ItemPosition& place : NeighbourPlaces(centreLine, 5)) cells.push_back(place);
    for (Engine::Json& line : level["field"])
        for (Engine::Json& item : line["items"])
            if (std::find(cells.begin(), cells.end(),
                          ItemPosition{line["line"].get<int>(), item["row"].get<int>()}) != cells.end())
                item["mechanics"] =
                    Engine::Json::parse(R"([{"id": "Bandit", "data": {"id": 1, "type": 0, "color": 0}}])");
    return level.dump();
}

void BM_BanditMove(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    FieldController* field = &OpenLevelScene();
    if (field->LoadLevel(BanditLevelFile(lines, lines - 4), "bench level", nullptr) !=
            LevelLoadResult::Loaded ||
        field->BanditController->banditsOnField.size() != 1) {
        state.SkipWithError("the bandit level was refused");
        return;
    }
    const std::vector<FieldItem*> cells = field->GetAllItems();
    for (auto _ : state) {
        for (FieldItem* cell : cells) cell->waitForDestroy = true;
        field->BanditController->UpdateBandits();
        field->BanditController->UpdateColorAfterStep();
    }
    for (const FieldItem* cell : cells)
        if (cell->waitForDestroy) state.SkipWithError("the bandit let a cell fall");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
    Engine::Application::Reset();
}

// The gun's colour scan at the end of a move: the colours still on the field, in the order first met, over
// the field with every kind in its lower half.
void BM_ColorScan(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    std::vector<int> colors;
    for (auto _ : state) {
        level.field->GetUpdatedColors(colors);
        benchmark::DoNotOptimize(colors.data());
    }
    if (colors.empty()) state.SkipWithError("no colour found");
    state.SetItemsProcessed(state.iterations() * level.Cells());
}

}  // namespace

BENCHMARK(BM_BanditMove)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PopWaveFrame)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FallFrame)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldPopAndFall)
    ->Args({24, 0})
    ->Args({96, 0})
    ->Args({24, 1})
    ->Args({96, 1})
    ->Args({24, 2})
    ->Args({96, 2})
    ->MinTime(0.05)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorScan)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveComplete)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnWorstFrame)->Arg(24)->Arg(96)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPopAndFall)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlatPopAndFall)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelSceneFrame)->Arg(12)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawFrame)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawStillFrame)->Arg(24)->Arg(96)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowFrame)
    ->Args({450, 800, 0})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BoosterBlastFrame)
    ->ArgsProduct({{0, 1, 2, 3}, {24, 96}})
    ->ArgNames({"booster", "lines"})
    ->Unit(benchmark::kMicrosecond);
