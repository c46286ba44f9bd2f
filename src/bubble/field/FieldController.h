#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bubble/field/ColorGrid.h"
#include "bubble/field/FallCheck.h"
#include "bubble/field/FieldEvents.h"
#include "bubble/field/FieldGrid.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/GunController.h"
#include "bubble/field/KitePaths.h"
#include "bubble/field/LevelParts.h"
#include "bubble/field/LevelSettings.h"
#include "bubble/field/PopWave.h"
#include "bubble/field/TurnEnd.h"
#include "bubble/field/TurnState.h"
#include "bubble/mechanics/ChainMap.h"
#include "core/model/AdvancedType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"

namespace Bubble {
class MechanicManager;
}
namespace Engine {
class CircleCollider2D;
}
namespace Engine::UI {
class Image;
}
namespace Bubble::Rope {
class RopeController;
}
class BanditController;
class BoostersController;
class GiftController;
class VortexController;
class TargetHandler;
struct MarketItem_Data;

// How the last level start or retry ended: a level that cannot be read builds nothing and does not start.
enum class LevelLoadResult { Loaded, LoadFailed };

// Where a level's asset lies in bundle "settings": its folder and the number that names it.
struct LevelAssetPlace {
    std::string folder;
    int number = 0;
};

// The level scene's field: the hexagonal grid of cells (lines of 11 and 10 slots, odd lines shifted half a
// row right), its geometry, the per-level helpers and the state the steps of a turn share. One component
// serves every level of the scene.
class FieldController : public Engine::Component {
public:
    FieldController();
    ~FieldController() override;

    // The level scene's field, found on first use; none outside a level.
    static FieldController* Instance();

    // Lookups and geometry.
    int LinesCount() const { return _grid.LinesCount(); }
    // Cells of lines 0 to LinesCount - 1 with a top layer.
    int BubblesCount() const;
    // The slot's cell; null for an empty slot or a place outside the grid.
    FieldItem* GetItemByIds(int line, int row) const;
    FieldItemPtr GetItemPtr(int line, int row) const;
    // The occupied neighbours: left, right, the two above, the two below.
    std::vector<FieldItem*> GetItemsUnitRadius(const FieldItem& item) const;
    // Calls fn with each occupied neighbour, in the order of GetItemsUnitRadius.
    template <class Fn>
    void ForEachNeighbour(const FieldItem& item, Fn&& fn) const;
    // Some neighbour slot is occupied.
    bool HasNeighbours(const FieldItem& item) const;
    Engine::Vector2 GetWorldPos(int line, int row) const;
    float GetLinePosLocal(int line) const;
    float GetLinePosWorld(int line) const;
    // The address whose slot centre is nearest to a world point (line and row rounded to the nearest).
    ItemPosition GetPositionByWorld(Engine::Vector2 world) const;
    // The generated colour of a slot; 0 (not generated) outside the colour grid.
    int GetItemColor(int line, int row) const;
    // The slot lists by line (line 0 first); slots hold null when empty.
    const std::vector<std::vector<FieldItemPtr>>& Lines() const { return _grid.Lines(); }
    // The chain key the field keeps for the slot (Empty outside the grid): its cell's, as the cell's layers
    // give it.
    ChainKey ChainKeyAt(int line, int row) const { return _grid.KeyAt(line, row); }
    // The cell's key again, when the cell lies in its slot.
    void UpdateChainKey(const FieldItem& cell) { _grid.UpdateChainKey(cell); }

    // Changes to the grid.
    // Creates the line (and any missing one above it) with empty slots; the line's slot count either way.
    int TryCreateNewFieldLine(int line);
    // Puts the cell into its slot, attached to the root. A leaves cell still in the slot is destroyed the
    // normal way first; any other occupied slot refuses the cell (logged, false).
    bool AddItemToField(const FieldItemPtr& item);
    // Moves the cell to another slot (0.4 s, or a curve for a winged bubble); refused like AddItemToField.
    bool ChangeFieldItemPosition(const FieldItemPtr& item, int line, int row, bool isWinged);
    // Detaches the object of the cell in the cell's slot from the root; the slot keeps the cell.
    void RemoveItemFromDictionary(const FieldItem& item);
    // Empties the cell's slot when it holds this cell.
    void RemoveItemFromField(const FieldItem& item);
    // Removes the bottom lines without live cells, up to the first line that has one; line 0 stays.
    void RemoveAllNullItems();
    FieldItemPtr CreateEmptyFieldItem(Engine::GameObject* object) const;

    // Area queries (lists are new; cells are the grid's). A cap below 0 means no limit.
    // Live cells of the lowest visible lines, after the empty bottom lines are dropped.
    std::vector<FieldItem*> GetVisibleRectItems();
    std::vector<FieldItem*> GetVisibleRectItemsForPlusMoves();
    // Live cells of the lowest 20 lines; no lines are dropped first.
    std::vector<FieldItem*> GetItemsRect() const;
    std::vector<FieldItem*> GetAllItems() const;
    // The colour of the most colourable cells in view; ties go to the lowest, an empty view gives 0.
    int GetMosteOnFieldColor();
    // The cells in view (or of the lowest 20 lines when none is) with their free neighbour positions.
    std::vector<std::pair<FieldItem*, FreePlaces>> GetItemsEmptyPositions();
    // Free positions among the six neighbours on existing lines: up-left, up-right, left, right, down-left,
    // down-right.
    FreePlaces GetItemEmptyNeighbors(const FieldItem& item) const;
    // Empty rows by line, plus every row of the line just below the field.
    std::map<int, std::vector<int>> FieldEmptyPositions() const;
    // Free places around the cell for new bubbles; a cell of line 0 also offers line 1 before it exists.
    std::vector<ItemPosition> GetItemsUnitRadiusEmptyPos(const FieldItem& item) const;
    // The cell's whole line without the cell, empty slots as null.
    std::vector<FieldItem*> GetItemsHorizontalLine(const FieldItem& item) const;
    // The cells in view with the cell's row number, the cell included.
    std::vector<FieldItem*> GetItemsVerticalLine(const FieldItem& item);
    // The slots left (right) of the cell, nearest first, empty slots as null.
    std::vector<FieldItem*> GetItemsLeftHorizontalLine(const FieldItem& item, int itemsCount) const;
    std::vector<FieldItem*> GetItemsRightHorizontalLine(const FieldItem& item, int itemsCount) const;
    // Cells of the same row number above (from line 0 down, in view from above) and below (nearest first).
    std::vector<FieldItem*> GetItemsUPVerticalLine(const FieldItem& item, int itemsCount) const;
    std::vector<FieldItem*> GetItemsDownVerticalLine(const FieldItem& item, int itemsCount) const;
    // Cells on the four diagonals, nearest first; the cap counts the walked positions, empty ones included.
    std::vector<FieldItem*> GetItemsUPLeftVerticalLine(const FieldItem& item, int itemsCount) const;
    std::vector<FieldItem*> GetItemsUPRightVerticalLine(const FieldItem& item, int itemsCount) const;
    std::vector<FieldItem*> GetItemsDownLeftVerticalLine(const FieldItem& item, int itemsCount) const;
    std::vector<FieldItem*> GetItemsDownRightVerticalLine(const FieldItem& item, int itemsCount) const;
    // The first of the field's interface sprites of that name, or none.
    std::optional<std::string> GetUISpriteByName(const std::string& name) const;

    // Level set-up and tear-down.
    void Init(int idOfTrick, int levelNumber, std::function<void()> onComplete, bool isAdvanced,
              AdvancedType type, int gunDifficulty);
    // Resets the field and builds the current level; onComplete runs once it is built. A level whose asset is
    // missing or whose file is unsound is logged, builds nothing and reports LoadFailed.
    LevelLoadResult Restart(std::function<void()> onComplete, bool isFromRetry);
    // The level file read into the emptied field and set up (random candidates, colours, locks, the root's
    // start place); onComplete runs once it is built.
    LevelLoadResult LoadLevel(const std::string& text, const std::string& fileName,
                              std::function<void()> onComplete);
    // Reads one level file into the emptied field; false, with one logged error naming the file and the
    // fault, when the file is unsound (nothing is built then).
    bool ProcessJsonData(const std::string& text, const std::string& fileName = "level file");
    // The asset place of a level kind; none for an advanced level of kind Default or a market that is not in
    // the saved market progress. A bandit level's trick id 0 becomes 1.
    static std::optional<LevelAssetPlace> ChooseLevelAsset(AdvancedType type, bool isAdvanced, int& idOfTrick,
                                                           int levelNumber, int lastPlayedMarketId,
                                                           const std::vector<MarketItem_Data>& markets);
    void UpdateLocks();
    void DestroyAllItems();
    // Gun flags, readiness, saved turtles, the skip tap and the per-move subscribers, as a level ends.
    void ResetLevelState();
    void ClearAll();

    Engine::Transform& TR() { return transform(); }

    // The kite's path graph (KitePaths) and line services (kite levels).
    void UpdateConnections() { _kitePaths.UpdateConnections(); }
    std::vector<Engine::Ref<KitePath::Node>> GetConnectionsUnitRadius(int line, int row) const {
        return _kitePaths.GetConnectionsUnitRadius(line, row);
    }
    std::optional<KitePath::Path> GetShortestPath(KitePath::Node* start, KitePath::Node* end) {
        return _kitePaths.GetShortestPath(start, end);
    }
    // Destroys, with their effects, the cells of every line from the last up to `line`; false when the grid
    // has no such line.
    bool DestroyLine(int line);
    // The index of the last line of the grid; 0 with at most one line.
    int GetLine() const;

    // The level goal's size when the level starts, and what of it was achieved at the end (measured against
    // the start quantity the level run stored); 0 without a goal.
    int GetQuantityForGoal_Start() const;
    int GetQuantityForGoal_End() const;

    // What the level run playing on the field answers for; none on a bare field, which plays no level.
    LevelParts* Parts() const { return _parts.get(); }
    void SetParts(std::unique_ptr<LevelParts> parts) { _parts = std::move(parts); }
    // The level goal's kind; none without a goal.
    std::optional<Bubble::Target::TargetType> GoalKind() const {
        return _parts ? _parts->GoalKind() : std::nullopt;
    }

    // Colour bookkeeping: the colours still on the field, in the order first met; always true.
    bool GetUpdatedColors(std::vector<int>& colors) const;

    // The shot. The free slot next to the cell the aim's ray struck (the gun's HITPos), or none.
    std::optional<ItemPosition> FindItemCandidate(Engine::Vector2 start, Engine::Vector2 direction);
    // Which free slot next to the struck cell (L, R) with centre c a shot striking it at p takes.
    ItemPosition HitElement(ItemPosition address, Engine::Vector2 centre, Engine::Vector2 point) const;
    // Fires the shot's cell to its landing slot; nothing while the field is not ready.
    void ShootFieldItem(const FieldItemPtr& item, ItemPosition address);
    // The pop wave. A landed shot enters the grid, its chain is filled and given its depths, and the wave
    // starts; the per-frame step pops the chain ring by ring.
    void ApplyNewItem(const FieldItemPtr& item);
    // The chain's fill and depths (PopWave).
    void GetItemNeighbors(FieldItem& item, Bubble::ChainMap& chain) { _popWave.Fill(item, chain); }
    void SetChainWave(FieldItem& start, Bubble::ChainMap& chain, float depth) {
        _popWave.SetChainWave(start, chain, depth);
    }
    // The reaction chains around a finished chain (new chains always start at depth 1).
    void ActivateChainNeighbors(const std::vector<FieldItem*>& cells,
                                Bubble::Mechanics::Base::Mechanic* activator, int waveDepth);
    // The normalisers next to the shot react at the end of the wave.
    void ActivateNormBubbles();
    // The landing nudge of the shot's neighbours.
    void DoStress(FieldItem* item);
    void DoSplash();

    // Falling of unsupported cells. onComplete runs once: at once when nothing falls, otherwise once the
    // falls have started.
    void FreeItemsFall(std::function<void()> onComplete);
    // The same check after flyers landed, then the empty bottom lines are trimmed.
    void FreeItemsFallFromCS();
    bool AddToConnected(int line, int row) { return _fallCheck.AddToConnected(line, row); }
    // Marks the cell and starts its fall; unless it falls from the kite, none starts once the goal is
    // complete.
    void FallDown(FieldItem& item, bool fromKite = false);
    void FallDownFromKite(FieldItem& item) { FallDown(item, true); }
    void FallAllItems(std::function<void()> onComplete);
    void FallAllItemsFromKite();
    // A holding cell (a rope's knot, a vortex) keeps its whole cluster: the cell and every cell connected to
    // it through occupied cells lose their mark.
    void HoldConnected(FieldItem& anchor) { _fallCheck.HoldConnected(anchor); }
    // Clears readiness, plays the wow effect for 20 or more falling cells and, once freeItems is empty, runs
    // onComplete.
    Engine::Routine WaitForFalling(std::function<void()> onComplete);
    // One cell falling as a pushed physics body until it is at or below bottomBorder, where it is destroyed.
    Engine::Routine FallingRoutine(FieldItemRef item);

    // The end of the turn and the field's scrolling.
    // Starts the end of the turn after the pop wave: one frame later the fall check, then the flyers wait,
    // the second fall check, the goal's update and the scroll.
    void DropCadr();
    // The rest of a turn in which no bubble landed.
    void UpdateField();
    // Scrolls (unless isFieldUpdated is clear) and completes the move; the level goal's progress callback.
    void MoveField();
    void MoveFieldMethod(std::function<void()> onComplete);
    void MoveComplete();
    void MoveAfterApplyNewItem(std::function<void()> onComplete);
    void WaitForUpdateTarget();
    // The initial scroll of a level start, skipped by a touch.
    void InitialMove(std::function<void()> onComplete);
    // The field root's height after the scroll of this turn.
    float ScrollTarget(bool withCS) const;
    // The callback, run only while the level attempt that made it is still the current one; for tween
    // completions and continuations that may outlive a restart or teardown.
    std::function<void()> ForAttempt(std::function<void()> callback) const;
    // Counts level attempts: every restart and teardown starts a new one.
    int Attempt() const { return _attempt; }
    // The last fired cell is still on its way (not yet a cell of the grid).
    bool ShotFlying() const;
    // The slot the shot in flight lands in: the empty-slot queries leave it out, so that no cell is put
    // there.
    bool AwaitsShot(int line, int row) const;

    // Raised once at the end of every turn, after the field has moved.
    Engine::Event<> OnFieldMoveComplete;
    // What the field and its kinds tell the level run.
    FieldEvents Events;
    // A one-shot sound asked of the level field's listeners; nothing outside a level.
    static void RequestSound(const std::string& name, float volumeScale = 2.0f);
    // The loop sound asked of them, or its stop (an empty name).
    static void RequestLoopSound(const std::string& name);
    // Bubbles destroyed in the current turn.
    static inline int DestroyBubblesCount = 0;

    std::unique_ptr<Bubble::MechanicManager> MM;
    // The level run's parts of the attempt, which its LevelParts make: the booster factory, made anew by
    // every level start and retry, the goal and the bandits, made anew with every level file read.
    std::shared_ptr<BoostersController> BC;
    std::shared_ptr<TargetHandler> Target;
    std::unique_ptr<Bubble::Rope::RopeController> RopeController;
    std::shared_ptr<::BanditController> BanditController;
    std::unique_ptr<::GiftController> GiftController;
    std::unique_ptr<::VortexController> VortexController;
    ::LevelSettings LevelSettings;
    Engine::Ref<GunController> gun;
    Engine::Ref<Engine::GameObject> topBorder;
    Engine::Ref<Engine::GameObject> others;
    // Template of one cell's scene object.
    std::string itemPrefab;
    // The aim's landing marker, parked at (0, -10, 0) when no cell is targeted.
    Engine::Ref<Engine::GameObject> target;
    // The HUD's goal image, where saved turtles fly, once looked up.
    Engine::Ref<Engine::GameObject> goalImage;
    // Ray target moved onto the struck cell while snapping.
    Engine::Ref<Engine::GameObject> _collider;
    Engine::RaycastHit2D _hit;
    // Template of one kite path node, and the nodes of a kite level (line by line, rows left to right).
    std::string node;
    std::vector<Engine::Ref<KitePath::Node>> nodes;
    LevelLoadResult loadResult = LevelLoadResult::Loaded;

    // Projectiles still in flight.
    int ActivatedCS = 0;
    bool isCSActivated = false;
    // Who has the turn. The gun may fire (and boosters, the totem and pause work) while no step of a turn is
    // busy and nothing holds the field.
    bool isFieldReady() const { return _turn.Ready(); }
    const TurnState& Turn() const { return _turn; }
    // The step of the turn, Aiming while the player aims at a ready field.
    TurnState::Phase TurnPhase() const;
    // The level run's holds over the turn, by reason ("task panel", "out of moves", "totem", "pause", ...);
    // each is logged with the step the turn is in.
    void Hold(std::string_view reason);
    void Release(std::string_view reason);
    // The level opens for play: the level start is over.
    void OpenPlay();
    // A long effect of a kind or a booster runs: the turn is busy until its end completes the move.
    void EffectRuns();
    // The goal is reached: no turn opens again in this attempt.
    void EndPlay();
    bool isFieldUpdated = true;
    bool isKiteMovementComplete = true;
    int turtlesReached = 0;
    bool isAdvanced = false;
    int idOfTrick = 0;
    AdvancedType type = AdvancedType::Default;
    int levelNumber = 1;
    int gunDifficulty = 2;
    // The level was taken from the A/B group's level set.
    bool Is_AB_Level = false;
    bool isFromRetry = false;
    bool isClicked = false;
    // Colour grid made at load, indexed [row, line].
    ColorGrid colors;
    // Cells of the fall check; the unsupported ones also serve DestroyAllItems. A falling cell that leaves
    // the field leaves the list, the last cell taking its place.
    std::vector<FieldItemPtr> freeItems;
    // The last fall check's top-down pass found the cell in this slot supported.
    bool FoundSupported(int line, int row) const { return _fallCheck.FoundSupported(line, row); }
    // Cells whose normaliser the pop wave triggers at its end.
    std::vector<FieldItemPtr> normBubbles;
    // Set while the pop wave runs.
    bool waveFlag() const { return _waveFlag; }
    // A layer that must fire in the running wave (or a booster's blast) keeps the wave going or starts it.
    void RequestPopWave() { _waveFlag = true; }

    // Pop wave state.
    Bubble::ChainMap chain;
    Bubble::Mechanics::Base::MechanicPtr activator;
    int ItemColor = -1;
    bool isShowAnim = false;
    bool isBoosterActive = false;
    bool exitFlag = false;
    float waveSpeed = 15;
    float firstWaveTime = 1;
    float firstWaveScale = 0.3f;
    Engine::Ref<Engine::UI::Image> Spalsh;

    // Fall state.
    float minForce = 0.01f;
    float maxForce = 0.1f;
    float bottomBorder = -1;

    // End of turn state.
    Engine::RoutineHandle waitForCS;
    Engine::Tween moveTween;
    // The object of the last fired cell; it goes with its attempt while it still flies.
    Engine::Ref<Engine::GameObject> shotInFlight;
    // The slot that shot lands in.
    ItemPosition shotLanding{-1, -1};
    // A shot or booster was fired and its move has not completed yet.
    bool isTurnRunning = false;

    // Cells per colour in view, refilled by GetMosteOnFieldColor.
    std::map<int, int> colorsCount;
    // The field's interface sprites, by name.
    std::vector<std::string> _sprites;

    static constexpr int visibleLinesCount = 11;
    static constexpr int visibleLinesCountWithKite = 11;
    static constexpr int visibleLinesCountWithPlusMoves = 11;

protected:
    void Update() override;

private:
    // The shot's flight and the gun's steps are the field's own.
    friend class FieldItem;
    friend class GunController;
    TurnState _turn;
    bool _waveFlag = false;
    std::unique_ptr<LevelParts> _parts;
    // Ends the current attempt: stops the routines of the field and the gun and the tweens of the field and
    // its cells, drops the cells still falling and resets the turn's state.
    void EndAttempt();

    // Pop wave steps.
    // One frame of the wave: the chain, else the touch list, else the wave's end.
    void WaveStep(float dt);
    void ChainStep(float dt);
    void TouchStep(float dt);
    void EndOfWave();
    // The HUD's cheer at a large chain, once per wave.
    void Cheer();
    // A shot that cannot join the grid goes, and the turn ends.
    void DropShot(const FieldItemPtr& item);
    Engine::Routine DoSterssCor(ItemPosition landed, FieldItemRef neighbour);
    // The support check shared by both fall checks: unsupported cells relocate or start falling; false when
    // every cell was supported. Cells still falling off the grid stay in freeItems.
    bool DropUnsupported();
    // Records each cell's place in freeItems, so that a cell leaving the field leaves the list at once.
    void NumberFreeItems();
    // Ropes, bandits and vortexes hold the marked cells hanging on them.
    void UpdateAnchors();
    void FallEveryCell(std::function<void()> onComplete, bool fromKite);
    // A fallen cell at the bottom border: the pop of a regular or flower bubble, then its falling
    // destruction.
    void EndFall(FieldItem& item);
    // The slots, their keys and the queries over them.
    FieldGrid _grid{*this};
    friend class TurnEnd;
    TurnEnd _turnEnd{*this};
    // The support check, a part of the field that reads its grid.
    friend class FallCheck;
    FallCheck _fallCheck{*this};
    friend class PopWave;
    PopWave _popWave{*this};
    KitePaths _kitePaths{*this};
    // A falling cell's colliders, while they leave.
    std::vector<Engine::CircleCollider2D*> _fallColliders;

    int _attempt = 0;
    static inline Engine::Ref<FieldController> _instance;
};

// Place `i` (0 to 5) of the six around (line, row) in the field's order: left, right, the two above, the two
// below (odd lines sit half a row right).
inline ItemPosition NeighbourPlace(int line, int row, int i) {
    static constexpr int kLine[6] = {0, 0, -1, -1, 1, 1};
    static constexpr int kRow[6] = {-1, 1, -1, 0, -1, 0};
    const int shift = line % 2 != 0 && kLine[i] != 0 ? 1 : 0;
    return {line + kLine[i], row + kRow[i] + shift};
}

// The six places around (line, row) in the field's order.
inline std::array<ItemPosition, 6> NeighbourPlaces(int line, int row) {
    return {{NeighbourPlace(line, row, 0), NeighbourPlace(line, row, 1), NeighbourPlace(line, row, 2),
             NeighbourPlace(line, row, 3), NeighbourPlace(line, row, 4), NeighbourPlace(line, row, 5)}};
}

// Looked up everywhere, many times a frame: inline.
inline FieldItem* FieldController::GetItemByIds(int line, int row) const {
    return _grid.Get(line, row);
}

template <class Fn>
void FieldController::ForEachNeighbour(const FieldItem& item, Fn&& fn) const {
    for (const auto& [line, row] : NeighbourPlaces(item.line, item.row))
        if (FieldItem* neighbour = GetItemByIds(line, row)) fn(neighbour);
}

inline bool FieldController::HasNeighbours(const FieldItem& item) const {
    for (const auto& [line, row] : NeighbourPlaces(item.line, item.row))
        if (GetItemByIds(line, row)) return true;
    return false;
}

// Slots of a line: 11 on even lines, 10 on odd lines.
inline int SlotCount(int line) {
    return line % 2 == 0 ? 11 : 10;
}
