/*
 * Serves slot lookups, conversion between slots and world points, sound requests and the level's
 * set-up and tear-down. Grid work is passed on to _grid, while freeItems is kept in step here when
 * a cell leaves the field. Init stores the level's parameters and makes MM before Restart builds
 * the level; until MM exists, Update does nothing. ClearAll tears down in order: the running
 * attempt ends first, then the goal and the cells go, then the kite nodes.
 */
#include "bubble/field/FieldController.h"

#include <algorithm>
#include <cmath>

#include "bubble/field/LevelScene.h"
#include "bubble/mechanics/GiftController.h"
#include "bubble/mechanics/MechanicManager.h"
#include "bubble/mechanics/RopeController.h"
#include "bubble/mechanics/VortexController.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace {

// Direct children of the root with exactly these names survive DestroyAllItems; any other child is
// destroyed with the level.
constexpr const char* kKeptChildren[] = {"TopBorder", "PoolManager", "col", "Border"};

}  // namespace

// Defined here, where the mechanics headers are included: the class header only forward-declares
// types it holds by unique_ptr, and deleting those needs the complete types.
FieldController::FieldController() = default;
FieldController::~FieldController() = default;

FieldController* FieldController::Instance() {
    if (!_instance) _instance = Engine::FindObjectOfType<FieldController>(true);
    return _instance.Get();
}

void FieldController::RequestSound(const std::string& name, float volumeScale) {
    if (FieldController* field = Instance()) field->Events.SoundRequested.Raise(name, volumeScale);
}

void FieldController::RequestLoopSound(const std::string& name) {
    if (FieldController* field = Instance()) field->Events.LoopSoundRequested.Raise(name);
}

void FieldController::Update() {
    if (_waveFlag && MM) WaveStep(Engine::Time::deltaTime());
    if (MM) MM->CheckForEmpty();
}

int FieldController::BubblesCount() const {
    return _grid.BubblesCount();
}

FieldItemPtr FieldController::GetItemPtr(int line, int row) const {
    const FieldItemPtr* slot = _grid.Slot(line, row);
    return slot ? *slot : nullptr;
}

std::vector<FieldItem*> FieldController::GetItemsUnitRadius(const FieldItem& item) const {
    std::vector<FieldItem*> around;
    around.reserve(6);
    ForEachNeighbour(item, [&](FieldItem* neighbour) { around.push_back(neighbour); });
    return around;
}

Engine::Vector2 FieldController::GetWorldPos(int line, int row) const {
    // Only x comes from the cell's local position; y follows the root's current height, so the
    // result changes as the field scrolls.
    const Engine::Vector2 local = CellLocalPosition(line, row);
    return {local.x + LevelScene::kFieldLeft, GetLinePosWorld(line)};
}

float FieldController::GetLinePosLocal(int line) const {
    return -LevelScene::kLineHeight * line;
}

float FieldController::GetLinePosWorld(int line) const {
    return transform().position().y + GetLinePosLocal(line);
}

ItemPosition FieldController::GetPositionByWorld(Engine::Vector2 world) const {
    const int line =
        static_cast<int>(std::lround((transform().position().y - world.y) / LevelScene::kLineHeight));
    const float shift = line % 2 != 0 ? 0.5f : 0.0f;
    const int row =
        static_cast<int>(std::lround((world.x - LevelScene::kFieldLeft - shift) / LevelScene::kRowWidth));
    return {line, row};
}

int FieldController::GetItemColor(int line, int row) const {
    // The colour grid takes the row first, the reverse of this method's parameters.
    return colors.Get(row, line, 0);
}

int FieldController::TryCreateNewFieldLine(int line) {
    return _grid.TryCreateNewFieldLine(line);
}

bool FieldController::AddItemToField(const FieldItemPtr& item) {
    return _grid.AddItemToField(item);
}

bool FieldController::ChangeFieldItemPosition(const FieldItemPtr& item, int line, int row, bool isWinged) {
    return _grid.ChangeFieldItemPosition(item, line, row, isWinged);
}

void FieldController::RemoveItemFromDictionary(const FieldItem& item) {
    _grid.RemoveItemFromDictionary(item);
}

void FieldController::RemoveItemFromField(const FieldItem& item) {
    _grid.Vacate(item);
    // A falling cell leaves freeItems by its recorded place; the last one takes that place.
    const std::size_t at = item.freeIndex;
    // The recorded place may be out of date or the cell not listed, so the entry must hold this
    // very cell before anything is removed.
    if (at >= freeItems.size() || freeItems[at].get() != &item) return;
    if (at + 1 != freeItems.size()) {
        // With five cells and the leaver at 1, the cell at 4 moves to 1, records 1 as its place,
        // and the tail is popped. The overwritten pointer may be the leaver's last owner, so item
        // is not read from here on.
        freeItems[at] = std::move(freeItems.back());
        freeItems[at]->freeIndex = at;
    }
    freeItems.pop_back();
}

void FieldController::RemoveAllNullItems() {
    _grid.RemoveAllNullItems();
}

FieldItemPtr FieldController::CreateEmptyFieldItem(Engine::GameObject* object) const {
    return std::make_shared<FieldItem>(object);
}

void FieldController::Init(int trick, int number, std::function<void()> onComplete, bool advanced,
                           AdvancedType kind, int difficulty) {
    levelNumber = number;
    gunDifficulty = difficulty;
    MM = std::make_unique<Bubble::MechanicManager>(*this);
    idOfTrick = trick;
    type = kind;
    isAdvanced = advanced;
    Restart(std::move(onComplete), false);
}

void FieldController::UpdateLocks() {
    for (const auto& slots : _grid.Lines())
        for (const auto& item : slots)
            if (item && !item->Mechanics().empty()) item->SetLocks();
}

void FieldController::DestroyAllItems() {
    freeItems.clear();
    for (const auto& slots : _grid.Lines())
        for (const auto& item : slots)
            if (item) freeItems.push_back(item);
    // Destruction walks a copy, because a cell leaving through RemoveItemFromField reorders and
    // shortens freeItems. The copy also keeps the cells alive until the method returns.
    const std::vector<FieldItemPtr> doomed = freeItems;
    for (const auto& item : doomed) item->DestroyImmidiate(true);
    _grid.Clear();
    freeItems.clear();
    if (MM) MM->Reset();
    if (_parts) _parts->DropGoal(false);
    Engine::Transform& root = TR();
    // Counting down keeps the indexes still to visit valid even if a destroyed child leaves the
    // root at once.
    for (int i = root.childCount() - 1; i >= 0; --i) {
        Engine::GameObject& child = root.GetChild(i)->gameObject();
        if (std::find(std::begin(kKeptChildren), std::end(kKeptChildren), child.name()) ==
            std::end(kKeptChildren))
            Engine::Destroy(child);
    }
}

void FieldController::ResetLevelState() {
    // Comes first so that routines and tweens of the old attempt are stopped before the state they
    // share is reset.
    EndAttempt();
    if (gun) {
        gun->isCompleteTarget = false;
        gun->isBeBooster = false;
        gun->isCharge = false;
        gun->isBoosterFlyed = false;
    }
    _turn.Reset();
    turtlesReached = 0;
    isClicked = false;
    OnFieldMoveComplete.Clear();
}

void FieldController::ClearAll() {
    ResetLevelState();
    if (others) others->SetActive(false);
    if (_parts) _parts->DropGoal(true);
    DestroyAllItems();
    nodes.clear();
    if (topBorder) topBorder->SetActive(false);
}
