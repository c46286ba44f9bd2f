// The level file: read whole and checked as the level loading reads it (from a level asset when the bytes are
// one), then played. A file the reader accepts is built; one it refuses builds nothing, and a level of random
// kinds and data is made from the bytes instead. The level is played for a handful of shots through the
// gun's aim, the flight, the pop wave, the falls and the end of the turn, with a fixed step; out of moves,
// the player may take the free moves or a deal and play on. Every turn must end within a bounded number of
// frames, the counts the goal reads must never go negative and every shot must land in a free slot.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/LevelFileData.h"
#include "bubble/field/LevelScene.h"
#include "bubble/level/LevelRun.h"
#include "bubble/level/SessionAssistant.h"
#include "bubble/level/TargetHandler.h"
#include "bubble/mechanics/MechType.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/MechanicManager.h"
#include "core/content/LevelTaskObject.h"
#include "economy/Goods.h"
#include "engine/Asset.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Random.h"

namespace {

using Engine::Json;

constexpr float kStep = 1.0f / 30;
constexpr int kShots = 6;
// Times the player takes more moves once out of them.
constexpr int kExtraMoves = 2;
// A turn of a small field, its flights, wave, falls and scroll included, ends well within this.
constexpr int kTurnFrames = 30 * 60;
constexpr float kMaxAngle = 66.0f;

// The fuzz bytes read one choice at a time; zeros once they run out.
class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    int Below(int count) { return count <= 1 ? 0 : Next() % count; }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Flag() { return Next() & 1; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
    }

private:
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Every kind a level file may name.
const std::vector<std::string>& Kinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> names;
        for (int value = 0; value < 100; ++value) {
            const std::string name(
                Bubble::Mechanics::Base::ToString(static_cast<Bubble::Mechanics::Base::MechType>(value)));
            if (!name.empty() && Bubble::Mechanics::Logic::MechanicBase::Exists(name)) names.push_back(name);
        }
        return names;
    }();
    return kinds;
}

const std::vector<std::string> kGiftKeys{"bubble", "moves"};

// A colour the level allows, or 0 (left to the level's colour set-up) when `open`.
int ColorOf(Choices& in, const std::vector<int>& allowed, bool open) {
    return open && in.Flag() ? 0 : in.Pick(allowed);
}

// Data of the kind within the ranges the level file's check allows, or none.
Json DataOf(Choices& in, const std::string& kind, const std::vector<int>& allowed) {
    if (in.Below(4) == 0) return Json();
    Json data = Json::object();
    const auto colourGroup = [&](const char* colorKey) {
        const int group = in.Between(-1, 3);
        data["group"] = group;
        data[colorKey] = ColorOf(in, allowed, group >= 0);
    };
    if (kind == "RegularBubbles" || kind == "JellyfishBubble" || kind == "WingedBubbles") {
        colourGroup("color");
    } else if (kind == "DoubleBubble") {
        colourGroup("color1");
        data["color2"] = ColorOf(in, allowed, true);
    } else if (kind == "DuplicateBubble" || kind == "GroupOfSpirits") {
        data["color"] = ColorOf(in, allowed, true);
    } else if (kind == "Turtles" || kind == "CapturedSpirits") {
        colourGroup("color");
        data["number"] = in.Between(0, 3);
        if (kind == "Turtles") data["isRelocate"] = in.Flag();
    } else if (kind == "MagicSpears") {
        data["index"] = in.Between(0, 7);
        data["rotation"] = in.Between(-1, 1);
        Json positions = Json::array();
        for (int i = 0; i < 8; ++i) positions.push_back(in.Flag());
        data["positions"] = positions;
    } else if (kind == "SproutBubble" || kind == "VineBubble") {
        data["layers"] = in.Between(1, 2);
        if (kind == "SproutBubble") data["color"] = ColorOf(in, allowed, true);
    } else if (kind == "PlusMoves") {
        data["movesCount"] = in.Between(0, 6);
    } else if (kind == "SnakeBubble") {
        data["timer"] = in.Between(0, 4);
        data["direction"] = in.Between(-1, 6);
        data["bubblesCount"] = in.Between(0, 5);
    } else if (kind == "OrcBubble") {
        data["open"] = in.Flag();
    } else if (kind == "KattleBubble") {
        data["active"] = in.Flag();
    } else if (kind == "GiftBubble") {
        data["giftKey"] = in.Pick(kGiftKeys);
    }
    return data;
}

Json Layer(Choices& in, const std::vector<int>& allowed) {
    // Mostly regular bubbles, so that there is something to match.
    const std::string kind = in.Below(3) == 0 ? in.Pick(Kinds()) : "RegularBubbles";
    Json layer{{"id", kind}};
    if (Json data = DataOf(in, kind, allowed); !data.is_null()) layer["data"] = std::move(data);
    return layer;
}

// A level of random kinds and data that the level file's check accepts.
std::string MakeLevel(Choices& in) {
    std::vector<int> colors{1, 2, 3, 4, 5};
    for (int k = 4; k > 0; --k) std::swap(colors[k], colors[in.Below(k + 1)]);
    colors.resize(static_cast<std::size_t>(in.Between(1, 5)));
    Json settings{{"allowedColors", colors},
                  {"minGroupSize", in.Between(0, 4)},
                  {"maxGroupSize", in.Between(0, 6)},
                  {"stepsCount", in.Between(1, kShots + 2)},
                  {"norvanesPower", in.Between(0, 1) * in.Between(1, 30)}};
    Json queue = Json::array();
    for (int shots = in.Below(3); shots > 0; --shots) queue.push_back(in.Pick(colors));
    settings["gunQueue"] = queue;

    static const std::vector<std::string> goals{"DestroyAllBubbles", "Turtles", "Kite", "Bandit"};
    Json priorities = Json::array();
    static const std::vector<std::pair<std::string, std::vector<std::string>>> tables = {
        {"Turtles", {"single", "group", "blocker"}},
        {"WingedBubbles", {"sameColor", "single", "group", "blocker", "random"}},
        {"CapturedSpirits", {"random", "goal", "blocker", "group"}},
        {"MagicAxes", {"random", "goal", "blocker", "axes"}},
    };
    for (const auto& [kind, keys] : tables) {
        if (!in.Flag()) continue;
        Json weights = Json::object();
        for (const std::string& key : keys)
            if (in.Flag()) weights[key] = in.Between(0, 100);
        priorities.push_back({{"id", kind}, {"data", weights}});
    }
    if (in.Flag()) {
        Json sets = Json::array();
        for (const std::string& key : kGiftKeys) {
            Json layers = Json::array();
            for (int k = in.Between(1, 2); k > 0; --k) layers.push_back(Layer(in, colors));
            sets.push_back({{"giftKey", key}, {"mechanicsData", layers}});
        }
        priorities.push_back({{"id", "GiftBubble"}, {"data", {{"setsData", sets}}}});
    }

    const int lines = in.Between(1, 14);
    std::vector<std::vector<Json>> cells(static_cast<std::size_t>(lines));
    for (int line = 0; line < lines; ++line)
        for (int row = 0; row < SlotCount(line); ++row) {
            if (in.Below(4) == 0) continue;
            Json stack = Json::array();
            for (int k = in.Below(4) == 0 ? 2 : 1; k > 0; --k) stack.push_back(Layer(in, colors));
            cells[line].push_back({{"row", row}, {"mechanics", stack}});
        }
    // A bandit's bubble, and a rope tied to three cells.
    const auto someCell = [&]() -> Json* {
        std::vector<Json*> all;
        for (auto& line : cells)
            for (Json& cell : line) all.push_back(&cell);
        return all.empty() ? nullptr : all[static_cast<std::size_t>(in.Below(static_cast<int>(all.size())))];
    };
    if (in.Below(4) == 0)
        if (Json* cell = someCell())
            (*cell)["mechanics"] = Json::array(
                {{{"id", "Bandit"},
                  {"data", {{"id", 1}, {"type", in.Between(0, 2)}, {"color", in.Pick(colors)}}}}});
    if (in.Below(4) == 0) {
        std::vector<Json*> knots;
        for (int k = 0; k < 3; ++k)
            if (Json* cell = someCell(); cell && std::find(knots.begin(), knots.end(), cell) == knots.end())
                knots.push_back(cell);
        if (knots.size() == 3)
            for (Json* cell : knots)
                (*cell)["mechanics"].push_back({{"id", "Rope"}, {"data", {{"id", 1}, {"alt", in.Flag()}}}});
    }

    Json field = Json::array();
    for (int line = lines - 1; line >= 0; --line) field.push_back({{"line", line}, {"items", cells[line]}});
    const Json level{{"levelSettings", settings},
                     {"target", {{"id", in.Below(4) == 0 ? in.Pick(goals) : goals.front()}}},
                     {"mechanicsSettings", priorities},
                     {"field", field}};
    return Engine::DumpJson(level);
}

// The level text: a level asset's level file, else the bytes as they are.
std::string LevelText(std::string bytes) {
    Engine::AssetTypes::Register<LevelTaskObject>();
    if (bytes.find("\"$type\"") == std::string::npos) return bytes;
    const auto asset = std::dynamic_pointer_cast<LevelTaskObject>(
        Engine::AssetTypes::Make("level.asset", bytes, "fuzz level asset"));
    return asset ? asset->levelData : bytes;
}

struct Scene {
    FieldController* field = nullptr;
    GunController* gun = nullptr;
    SessionAssistant* session = nullptr;
};

// The level scene's field, gun and level run on a clean engine.
Scene BuildScene() {
    Engine::Application::Reset();
    Engine::Debug::SetConsoleOutput(false);
    Scene scene;
    scene.field = &LevelRun::BuildField();
    scene.gun = &LevelScene::BuildGun(*scene.field);
    scene.session = Engine::GameObject::Create("SessionAssistant")->AddComponent<SessionAssistant>();
    scene.session->SubscribeGun(*scene.gun);
    scene.field->MM = std::make_unique<Bubble::MechanicManager>(*scene.field);
    return scene;
}

void CheckCounts(const Scene& scene) {
    FUZZ_CHECK(scene.field->BubblesCount() >= 0);
    FUZZ_CHECK(scene.field->turtlesReached >= 0);
    FUZZ_CHECK(scene.field->ActivatedCS >= 0);
    FUZZ_CHECK(scene.gun->StepsCount() >= 0);
}

bool LevelOver(const Scene& scene) {
    return scene.gun->isCompleteTarget || scene.session->isOutOfMoves;
}

// Steps until the condition holds, checking the counts every frame; false when the frames run out.
template <class Condition>
bool StepUntil(const Scene& scene, Condition condition) {
    for (int frame = 0; frame < kTurnFrames; ++frame) {
        if (condition()) return true;
        Engine::Application::Frame(kStep);
        CheckCounts(scene);
    }
    return condition();
}

// A press, hold and release of the pointer at that angle from straight up, as a player aims and fires.
void Fire(const Scene& scene, float degrees) {
    const Engine::Vector3 origin = scene.gun->transform().position();
    const float radians = degrees * 3.14159265f / 180.0f;
    Engine::Vector3 aim{origin.x + 8 * std::sin(radians), origin.y + 8 * std::cos(radians), 0};
    if (scene.gun->cam) aim = scene.gun->cam->WorldToScreenPoint(aim);
    const Engine::Vector2 screen{aim.x, aim.y};
    Engine::Input::InjectPointerDown(screen);
    Engine::Application::Frame(kStep);
    Engine::Input::InjectPointerMove(screen);
    Engine::Application::Frame(kStep);
    Engine::Input::InjectPointerUp(screen);
    Engine::Application::Frame(kStep);
    Engine::Application::Frame(kStep);
}

// Out of moves, the player takes the free moves or a deal, as the out-of-moves window's buttons do; false
// when the level stays lost.
bool TakeMoreMoves(const Scene& scene, Choices& in, int& taken) {
    if (!scene.session->isOutOfMoves || taken >= kExtraMoves || in.Below(4) == 0) return false;
    ++taken;
    SessionAssistant& session = *scene.session;
    // The window's close places the deal's light magic bubbles, then resumes; free moves resume play at once.
    std::shared_ptr<ExtraBundle> deal;
    if (in.Flag()) {
        session.AddMovesDirectly();
    } else {
        deal = std::make_shared<ExtraBundle>();
        deal->MovesCount = in.Between(1, 5);
        deal->LightMagicalBubble = in.Between(0, 2);
        deal->NorvanesPower = in.Between(0, 1);
        session.ApplyGoods(deal.get());
    }
    session.SetLightMagicBubbles(deal.get(), [deal, &session] { session.ResumeAfterExtraMoves(); });
    FUZZ_CHECK(StepUntil(scene, [&] { return !session.isOutOfMoves && scene.field->isFieldReady(); }));
    return true;
}

void Play(const Scene& scene, const std::string& text, const LevelFileData& level, Choices& in) {
    FieldController& field = *scene.field;
    FUZZ_CHECK(field.LoadLevel(text, "fuzz", {}) == LevelLoadResult::Loaded);
    FUZZ_CHECK(field.LinesCount() == static_cast<int>(level.field.size()) + 1);
    // A level that could be neither won nor lost is refused.
    FUZZ_CHECK(scene.gun->StepsCount() > 0);
    // Without the level run's task panel the field is ready once its first scroll is over.
    FUZZ_CHECK(StepUntil(scene, [&] { return field.isFieldUpdated && !field.moveTween.IsPlaying(); }));
    FUZZ_CHECK(field.isFieldReady());
    int extras = 0;
    for (int shot = 0; shot < kShots && (!LevelOver(scene) || TakeMoreMoves(scene, in, extras)); ++shot) {
        if (in.Below(4) == 0) {
            scene.gun->SwitchBubble();
            FUZZ_CHECK(StepUntil(scene, [&] { return field.isFieldReady(); }));
        }
        Fire(scene, static_cast<float>(in.Between(-100, 100)) * kMaxAngle / 100.0f);
        // The turn ends: the field is ready again, or the level is won or lost (or the totem charges).
        FUZZ_CHECK(StepUntil(scene, [&] {
            return !field.isTurnRunning && (field.isFieldReady() || LevelOver(scene) || scene.gun->isCharge);
        }));
    }
}

// A shot the snap sent into a taken slot is logged where it lands.
void CheckLandings() {
    static const int hook =
        Engine::Debug::AddHook([](const std::string& message, const std::string&, Engine::LogType) {
            FUZZ_CHECK(message.find("cannot take the slot") == std::string::npos);
        });
    (void)hook;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Init();
    CheckLandings();
    const std::string text = LevelText(std::string(Fuzz::AsText(data, size)));
    std::string fault;
    const auto level = ReadLevelFile(text, fault);
    FUZZ_CHECK(level || !fault.empty());

    Choices in(data, size);
    Engine::Random::Seed(static_cast<std::uint32_t>(size));
    Scene scene = BuildScene();
    if (!level) {
        FUZZ_CHECK(scene.field->LoadLevel(text, "fuzz", {}) == LevelLoadResult::LoadFailed);
        FUZZ_CHECK(scene.field->LinesCount() == 0);
    }
    const std::string played = level ? text : MakeLevel(in);
    const auto sound = ReadLevelFile(played, fault);
    if (!sound) std::fprintf(stderr, "the made level is refused: %s\n", fault.c_str());
    FUZZ_CHECK(sound);
    Play(scene, played, *sound, in);
    Engine::Application::Reset();
    return 0;
}
