#include "app/StandIns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "bubble/field/LevelScene.h"
#include "bubble/level/LevelRun.h"
#include "bubble/mechanics/MagicSpears.h"
#include "bubble/mechanics/MechType.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "online/UIFriendsContainer.h"
#include "online/UIUpdatePosterPopup.h"
#include "tutorial/FUEIllustrations.h"
#include "tutorial/FueArrowController.h"
#include "ui/HudParts.h"

namespace Game {

namespace {

using Bubble::Mechanics::Base::MechType;
using Engine::Render::SpriteShape;

constexpr int kColors = 5;
constexpr Engine::Color kGrey{0.55f, 0.57f, 0.6f, 1};
constexpr Engine::Color kEdge{0.1f, 0.1f, 0.12f, 0.6f};
constexpr Engine::Color kBorderLine{0.75f, 0.8f, 0.88f, 1};

// Layers that lie over the cell's layer below.
constexpr std::array kCovers{
    MechType::Ice,       MechType::Crow,      MechType::SproutBubble, MechType::FogBubble,  MechType::Leaves,
    MechType::IvyBubble, MechType::IvySprout, MechType::ShinyShield,  MechType::SoapBubble, MechType::Rope};
constexpr std::array kBlockers{MechType::StoneBubble,   MechType::MysteryStone, MechType::AggressiveStone,
                               MechType::RandomBlocker, MechType::Mill,         MechType::ExplosiveBarrel,
                               MechType::Bucket,        MechType::Skull,        MechType::KattleBubble};

// Adds a sprite renderer to what the template "MechPrefabs/" + variant already builds.
void AddSprite(const std::string& variant, const std::string& sprite, int sortingOrder) {
    const std::string name = "MechPrefabs/" + variant;
    const Engine::Templates::Builder base = Engine::Templates::Find(name);
    if (!base) return;
    Engine::Templates::Register(name, [base, sprite, sortingOrder](Engine::GameObject& root) {
        base(root);
        auto* renderer = root.AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingOrder(sortingOrder);
    });
}

// Whether the stand-ins are in the templates; templates and this flag go with Application::Reset.
bool& Registered() {
    static bool registered = false;
    return registered;
}

// The gun's boosters: their own circles, marked, and the glow rings that decorate them in the hand.
struct BoosterLook {
    std::string_view name;
    Engine::Color color;
    const char* mark;
};
constexpr std::array kBoosters{BoosterLook{"NorvanesPower", {1, 0.78f, 0.2f, 1}, "NP"},
                               BoosterLook{"DragonsBreath", {0.95f, 0.45f, 0.15f, 1}, "DB"},
                               BoosterLook{"NorvanesBolt", {0.55f, 0.8f, 1, 1}, "NB"},
                               BoosterLook{"WindFlow", {0.4f, 0.9f, 0.8f, 1}, "WF"}};
constexpr std::string_view kGlow = "Glow";
constexpr std::string_view kCharacter = "Character/";

// A building's skin sprite, "L<location>_<Name>_<skin>": its name in words ("TownHall": "Town hall") and the
// skin's number; nothing for another sprite, a building's part among them.
struct BuildingSkin {
    std::string name;
    int skin = 0;
};
std::optional<BuildingSkin> BuildingSkinOf(std::string_view sprite) {
    if (sprite.size() < 5 || sprite[0] != 'L' || !std::isdigit(static_cast<unsigned char>(sprite[1])))
        return std::nullopt;
    const std::size_t first = sprite.find('_'), last = sprite.rfind('_');
    if (first == std::string_view::npos || first == last) return std::nullopt;
    const std::string_view name = sprite.substr(first + 1, last - first - 1);
    const std::string_view digits = sprite.substr(last + 1);
    BuildingSkin skin;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), skin.skin);
    if (error != std::errc() || end != digits.data() + digits.size() || skin.skin < 1 || name.empty() ||
        !std::all_of(name.begin(), name.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    for (const char c : name) {
        if (std::isupper(static_cast<unsigned char>(c)) && !skin.name.empty()) {
            skin.name += ' ';
            skin.name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            skin.name += c;
        }
    }
    return skin;
}

template <std::size_t N>
bool Has(const std::array<MechType, N>& kinds, MechType kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

Engine::Color BubbleColor(int color) {
    static constexpr std::array<Engine::Color, kColors> palette{{{0.9f, 0.22f, 0.2f, 1},
                                                                 {0.96f, 0.82f, 0.15f, 1},
                                                                 {0.2f, 0.45f, 0.95f, 1},
                                                                 {0.2f, 0.78f, 0.3f, 1},
                                                                 {0.66f, 0.3f, 0.86f, 1}}};
    return color >= 1 && color <= kColors ? palette[static_cast<std::size_t>(color - 1)] : kGrey;
}

void RegisterStandIns() {
    Engine::Application::AddResetHandler("stand-ins", [] { Registered() = false; });
    if (Registered()) return;
    Registered() = true;
    LevelRun::RegisterTemplates();
    for (int value = 1; value <= static_cast<int>(MechType::KattleBubble); ++value) {
        const auto kind = static_cast<MechType>(value);
        const std::string name(Bubble::Mechanics::Base::ToString(kind));
        // The kite and the bandit bring their own pictures.
        if (name.empty() || kind == MechType::Kite || kind == MechType::Bandit) continue;
        const int order = Has(kCovers, kind) ? 1 : 0;
        AddSprite(name, name, order);
        if (kind == MechType::MagicSpears) continue;  // named by direction, below
        for (int color = 0; color <= kColors; ++color) {
            const std::string variant = name + "_" + std::to_string(color);
            AddSprite(variant, variant, order);
        }
    }
    // The kettle's templates are named by their line.
    for (const char* line : {"_True", "_False"})
        AddSprite(std::string("KattleBubble") + line, "KattleBubble", 0);
    // The spear's templates are named by their direction.
    for (int index = 0; index < Bubble::Mechanics::Logic::MagicSpears::kDirections; ++index)
        AddSprite("MagicSpears_" + std::to_string(index), "MagicSpears", 0);
}

std::optional<SpriteShape> StandInShape(const std::string& sprite) {
    // The HUD counters' icons: a red heart, a violet rune stone, a gold coin, a star for the level, and the
    // green disc under the "?" that tells where a currency comes from.
    struct CounterIcon {
        const char* sprite;
        SpriteShape shape;
    };
    static const std::array kCounterIcons{
        CounterIcon{HudParts::kHeartsIcon,
                    {SpriteShape::Kind::Circle, {0.86f, 0.2f, 0.3f, 1}, kEdge, "\u2665"}},
        CounterIcon{HudParts::kRunesIcon, {SpriteShape::Kind::Panel, {0.5f, 0.3f, 0.8f, 1}, kEdge, "\u25C6"}},
        CounterIcon{HudParts::kCoinsIcon,
                    {SpriteShape::Kind::Circle, {0.95f, 0.75f, 0.15f, 1}, kEdge, "\u00A2"}},
        CounterIcon{HudParts::kLevelIcon,
                    {SpriteShape::Kind::Circle, {0.2f, 0.6f, 0.9f, 1}, kEdge, "\u2605"}},
        CounterIcon{HudParts::kInfoIcon, {SpriteShape::Kind::Circle, {0.15f, 0.4f, 0.2f, 1}, kEdge, ""}}};
    for (const CounterIcon& icon : kCounterIcons)
        if (sprite == icon.sprite) return icon.shape;
    // The level HUD's icons: the goals', the currencies' and the booster buttons' badges.
    static const std::array kLevelIcons{
        CounterIcon{"task_bubbles", {SpriteShape::Kind::Circle, BubbleColor(3), kEdge, ""}},
        CounterIcon{"task_turtles", {SpriteShape::Kind::Circle, {0.25f, 0.65f, 0.35f, 1}, kEdge, "T"}},
        CounterIcon{"task_kite", {SpriteShape::Kind::Panel, {0.9f, 0.45f, 0.6f, 1}, kEdge, "K"}},
        CounterIcon{"task_bandit", {SpriteShape::Kind::Circle, {0.35f, 0.3f, 0.3f, 1}, kEdge, "B"}},
        CounterIcon{"icon_coin", {SpriteShape::Kind::Circle, {0.95f, 0.75f, 0.15f, 1}, kEdge, "\u00A2"}},
        CounterIcon{"icon_rune", {SpriteShape::Kind::Panel, {0.5f, 0.3f, 0.8f, 1}, kEdge, "\u25C6"}},
        CounterIcon{"booster_plus", {SpriteShape::Kind::Circle, {0.3f, 0.7f, 0.35f, 1}, kEdge, "+"}},
        CounterIcon{"booster_counter", {SpriteShape::Kind::Circle, {0.12f, 0.14f, 0.2f, 1}, kEdge, ""}},
        CounterIcon{"booster_lock", {SpriteShape::Kind::Panel, {0.2f, 0.2f, 0.24f, 1}, kEdge, ""}}};
    for (const CounterIcon& icon : kLevelIcons)
        if (sprite == icon.sprite) return icon.shape;
    // The daily bonus: blue day cards, the current one amber and shining, a check on the claimed ones, a grey
    // lock over the next pack's, and the floating button in the amber of the current day.
    static const std::array kDailyBonus{
        CounterIcon{"DailyBonus_FrameBlue", {SpriteShape::Kind::Panel, {0.22f, 0.45f, 0.78f, 1}, kEdge, ""}},
        CounterIcon{"DailyBonus_FrameGold", {SpriteShape::Kind::Panel, {0.62f, 0.36f, 0.05f, 1}, kEdge, ""}},
        CounterIcon{"DailyBonus_LabelBlue", {SpriteShape::Kind::Panel, {0.12f, 0.27f, 0.52f, 1}, kEdge, ""}},
        CounterIcon{"DailyBonus_LabelGold", {SpriteShape::Kind::Panel, {0.5f, 0.26f, 0.02f, 1}, kEdge, ""}},
        CounterIcon{"DailyBonus_Shine",
                    {SpriteShape::Kind::Panel, {1, 0.95f, 0.55f, 0.85f}, Engine::Color::clear(), ""}},
        CounterIcon{"DailyBonus_Check", {SpriteShape::Kind::Circle, {0.25f, 0.72f, 0.3f, 1}, kEdge, "OK"}},
        CounterIcon{"DailyBonus_Lock", {SpriteShape::Kind::Panel, {0.36f, 0.37f, 0.42f, 1}, kEdge, "?"}},
        CounterIcon{"DailyBonusButton", {SpriteShape::Kind::Panel, {0.62f, 0.36f, 0.05f, 1}, kEdge, ""}}};
    for (const CounterIcon& icon : kDailyBonus)
        if (sprite == icon.sprite) return icon.shape;
    // The tutorial's pointers, a pointing hand and an arrow, and the bubbles of its illustrations.
    if (sprite == "FueHand")
        return SpriteShape{SpriteShape::Kind::Circle, {0.98f, 0.86f, 0.62f, 1}, kEdge, "\u261D"};
    if (sprite == "FueArrow")
        return SpriteShape{SpriteShape::Kind::Circle, {0.98f, 0.8f, 0.2f, 1}, kEdge, "\u25BC"};
    if (sprite == "FueArrowUp")
        return SpriteShape{SpriteShape::Kind::Circle, {0.98f, 0.8f, 0.2f, 1}, kEdge, "\u25B2"};
    if (sprite.starts_with(FUE::FUEIllustrations::kBubbleSprite))
        return SpriteShape{
            SpriteShape::Kind::Circle,
            BubbleColor(std::atoi(sprite.c_str() + std::strlen(FUE::FUEIllustrations::kBubbleSprite))), kEdge,
            ""};
    // A friend picked in the social pickers (and "select all" on): a green disc with a tick.
    if (sprite == UIFriend::kTick)
        return SpriteShape{SpriteShape::Kind::Circle, {0.25f, 0.72f, 0.3f, 1}, kEdge, "\u2713"};
    // The coins reward's chest: closed in dark wood, opened lit with gold.
    static const std::array kRewardChest{
        CounterIcon{"CoinsReward_Chest", {SpriteShape::Kind::Panel, {0.42f, 0.26f, 0.12f, 1}, kEdge, ""}},
        CounterIcon{"CoinsReward_ChestOpen", {SpriteShape::Kind::Panel, {0.9f, 0.68f, 0.2f, 1}, kEdge, ""}}};
    for (const CounterIcon& icon : kRewardChest)
        if (sprite == icon.sprite) return icon.shape;
    // The update poster: the sea under a star.
    if (sprite == UIUpdatePosterPopup::kPosterSprite)
        return SpriteShape{SpriteShape::Kind::Panel, {0.16f, 0.42f, 0.68f, 1}, kEdge, "\u2605"};
    // The island's sea, cliffs and forest in their own colours; a building's skin, "L<n>_<Name>_<skin>",
    // a warm panel of its skin's shade marked with its name ("L2_TownHall_1": "Town hall"), so that a
    // building says what it is and a new skin shows; its parts ("_Flag", "_Ribbon", ...) are not marked.
    static const std::array kExterior{
        CounterIcon{"Ext_Sea_1",
                    {SpriteShape::Kind::Panel, {0.12f, 0.3f, 0.52f, 1}, Engine::Color::clear(), ""}},
        CounterIcon{"Ext_Cliffs_1", {SpriteShape::Kind::Panel, {0.42f, 0.4f, 0.38f, 1}, kEdge, ""}},
        CounterIcon{"Ext_Forest_1", {SpriteShape::Kind::Panel, {0.16f, 0.36f, 0.18f, 1}, kEdge, ""}}};
    for (const CounterIcon& part : kExterior)
        if (sprite == part.sprite) return part.shape;
    if (const std::optional<BuildingSkin> skin = BuildingSkinOf(sprite)) {
        static constexpr std::array<Engine::Color, 3> kShades{
            {{0.62f, 0.42f, 0.24f, 1}, {0.72f, 0.3f, 0.22f, 1}, {0.78f, 0.62f, 0.3f, 1}}};
        return SpriteShape{SpriteShape::Kind::Panel, kShades[static_cast<std::size_t>(skin->skin - 1) % 3],
                           kEdge, skin->name};
    }
    // The field's walls and ceiling are thin light lines, the aim's marker a white ring.
    if (sprite == LevelScene::kBorderSprite)
        return SpriteShape{SpriteShape::Kind::Panel, kBorderLine, Engine::Color::clear(), ""};
    if (sprite == LevelScene::kTargetSprite)
        return SpriteShape{SpriteShape::Kind::Ring, Engine::Color::white(), Engine::Color::clear(), ""};
    // The hint arrows and the tutorial's hand: a bright disc marked with the way it points.
    if (sprite == FueArrowController::kSprite)
        return SpriteShape{SpriteShape::Kind::Circle, {1, 0.78f, 0.15f, 1}, kEdge, "\u25BC"};
    if (sprite == FueArrowController::kSpriteUp)
        return SpriteShape{SpriteShape::Kind::Circle, {1, 0.78f, 0.15f, 1}, kEdge, "\u25B2"};
    if (sprite == "FueHand")
        return SpriteShape{SpriteShape::Kind::Circle, {1, 0.93f, 0.8f, 1}, kEdge, "\u261F"};
    // The island's press arrow, filled a segment at a time over the held building.
    if (sprite == "PressArrowSegment")
        return SpriteShape{SpriteShape::Kind::Panel, {1, 0.85f, 0.25f, 1}, kEdge, ""};
    // The won window's hero art, "zodev_win_<goal>" and "zodev_dragon_win_<goal>": the hero in gold, with the
    // dragon in green, marked with their initials.
    constexpr std::string_view kDragonWin = "zodev_dragon_win_", kHeroWin = "zodev_win_";
    if (sprite.starts_with(kDragonWin))
        return SpriteShape{SpriteShape::Kind::Circle, {0.35f, 0.7f, 0.4f, 1}, kEdge, "ZO DR"};
    if (sprite.starts_with(kHeroWin))
        return SpriteShape{SpriteShape::Kind::Circle, {0.95f, 0.75f, 0.3f, 1}, kEdge, "ZO"};
    // An island character's skin, "Character/<initials>/<skin>": a white circle (tinted by the renderer's
    // colour, the character's) marked with the initials.
    if (sprite.starts_with(kCharacter)) {
        const std::string_view rest = std::string_view(sprite).substr(kCharacter.size());
        return SpriteShape{SpriteShape::Kind::Circle, Engine::Color::white(), kEdge,
                           std::string(rest.substr(0, rest.find('/')))};
    }
    // A bandit's part, "BanditSequence/bandit_<colour>_<part>": a circle of the bandit's colour over one of
    // its cells, the centre (part 0) marked.
    constexpr std::string_view kBanditPart = "BanditSequence/bandit_";
    if (sprite.starts_with(kBanditPart)) {
        const std::string_view rest = std::string_view(sprite).substr(kBanditPart.size());
        int color = 0;
        std::from_chars(rest.data(), rest.data() + rest.size(), color);
        const bool centre = rest.ends_with("_0");
        return SpriteShape{SpriteShape::Kind::Circle, BubbleColor(color), kEdge, centre ? "BA" : ""};
    }
    constexpr std::string_view kBoosterButton = "booster_";
    for (const BoosterLook& booster : kBoosters) {
        if (sprite == booster.name ||
            (sprite.starts_with(kBoosterButton) && sprite.substr(kBoosterButton.size()) == booster.name))
            return SpriteShape{SpriteShape::Kind::Circle, booster.color, kEdge, booster.mark};
        if (sprite.size() == booster.name.size() + kGlow.size() && sprite.starts_with(booster.name) &&
            sprite.ends_with(kGlow))
            return SpriteShape{SpriteShape::Kind::Ring, booster.color, Engine::Color::clear(), ""};
    }
    // "<kind>" or "<kind>_<colour>".
    std::string_view name = sprite;
    int color = 0;
    if (const auto underscore = name.rfind('_'); underscore != std::string_view::npos) {
        const std::string_view digits = name.substr(underscore + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), color);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        name = name.substr(0, underscore);
    }
    const auto kind = Bubble::Mechanics::Base::MechTypeFromName(name);
    if (!kind) return std::nullopt;
    if (*kind == MechType::RegularBubbles)
        return SpriteShape{SpriteShape::Kind::Circle, BubbleColor(color), kEdge, ""};
    const std::string mark(name.substr(0, 2));
    if (Has(kCovers, *kind))
        return SpriteShape{SpriteShape::Kind::Ring, {0.75f, 0.9f, 1, 1}, Engine::Color::clear(), mark};
    if (Has(kBlockers, *kind))
        return SpriteShape{SpriteShape::Kind::Panel, {0.42f, 0.4f, 0.38f, 1}, kEdge, mark};
    return SpriteShape{SpriteShape::Kind::Circle, BubbleColor(color), kEdge, mark};
}

std::optional<SpriteShape> StandInShapeUnmarkedCharacters(const std::string& sprite) {
    std::optional<SpriteShape> shape = StandInShape(sprite);
    if (shape && sprite.starts_with(kCharacter)) shape->mark.clear();
    return shape;
}

}  // namespace Game
