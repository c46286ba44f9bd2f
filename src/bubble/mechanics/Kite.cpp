/*
 * Moves a kite up through the free cells of the field, one walk per call of MoveToHighestPoint.
 * That call fixes the start node and starts Search, which picks a target, asks the field for a
 * path and hands over to Follow or NoMove. FollowPath starts a tween for the movement and, beside
 * it, a frame loop that triggers the field scroll and the line clearing. The flags isMoving and
 * isFieldMove link the two, and currPos takes the target only in Finish. The routines run on FC,
 * so Init must come first.
 */
#include "bubble/mechanics/Kite.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <numbers>
#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/field/FieldItem.h"
#include "bubble/field/LevelScene.h"
#include "bubble/field/PoolManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/tween/Tween.h"

namespace Bubble::Mechanics::Logic {

namespace {

// Cells of an even line; an odd line has one fewer, so its last row is 9 instead of 10.
constexpr int kRows = 11;
// The field scroll: the root's height for a path ending on line L above line 5, and otherwise.
constexpr int kHighScrollLine = 5;
constexpr float kLowScrollHeight = 15;
constexpr float kScrollBase = 5.875f;
constexpr int kScrollLines = 6;
constexpr float kBottomLineDrop = 0.5f;
// The rotation back after the walk, and the win's waits.
constexpr float kRotateBack = 0.3f;
constexpr float kWinSoundWait = 0.1f;
constexpr float kWinFlight = 2;
constexpr float kWinSoundScale = 7;

}  // namespace

void Kite::Init(FieldController& field) {
    FC = &field;
    Instantiate();
}

void Kite::Instantiate() {
    const std::string name = std::string("MechPrefabs/") + kClassName;
    if (!Engine::Templates::Has(name)) {
        Engine::Debug::LogError(std::string("[x] ") + kClassName + " >> the class " + kClassName +
                                " has no template " + name);
        // Without a template the kite still gets its cell, so the search and the walk work with
        // graphics left null.
        currPos = {std::max(FC->LinesCount() - 1, 0), kStartRow};
        return;
    }
    Engine::GameObject* object = Engine::Instantiate(name, &FC->TR(), false);
    object->SetName(kClassName);
    graphics = object;
    SetPosImmidiatly({std::max(FC->LinesCount() - 1, 0), kStartRow});
    kiteImage = object->GetComponentInChildren<Engine::SpriteRenderer>();
}

// The logical cell changes even without a graphic.
void Kite::SetPosImmidiatly(ItemPosition pos) {
    currPos = pos;
    if (!graphics) return;
    const Engine::Vector2 place = GetPointV2Pos(pos);
    graphics->transform().SetLocalPosition({place.x, place.y, 0});
}

Engine::Vector2 Kite::GetPointV2Pos(ItemPosition pos) {
    return CellLocalPosition(pos.line, pos.row);
}

// Scans the whole list, passing over dead references; null when no node lies on the cell.
KitePath::Node* Kite::NodeAt(ItemPosition pos) const {
    for (const auto& ref : FC->nodes)
        if (KitePath::Node* node = ref.Get(); node && node->line == pos.line && node->row == pos.row)
            return node;
    return nullptr;
}

void Kite::StepAside() {
    const int line = currPos.line;
    const int row = currPos.row;
    const bool odd = line % 2 != 0;
    const int last = odd ? kRows - 2 : kRows - 1;
    // Left, right, lower left, lower right; a cell that does not exist is skipped.
    struct Place {
        bool exists;
        ItemPosition pos;
    };
    const Place places[] = {
        {row - 1 >= 0, {line, row - 1}},
        {row + 1 <= last, {line, row + 1}},
        odd ? Place{true, {line + 1, row}} : Place{row - 1 >= 0, {line + 1, row - 1}},
        odd ? Place{row + 1 <= kRows - 2, {line + 1, row + 1}} : Place{row <= kRows - 2, {line + 1, row}}};
    // The first free place wins; when none is free the kite keeps its cell.
    for (const Place& place : places)
        if (place.exists && !FC->GetItemByIds(place.pos.line, place.pos.row)) {
            SetPosImmidiatly(place.pos);
            return;
        }
}

void Kite::MoveToHighestPoint(std::function<void()> onComplete, LineReport onGetLine) {
    // Must come before the node lookup, since m_Start has to belong to the cell the kite finally
    // stands on.
    if (FC->GetItemByIds(currPos.line, currPos.row)) StepAside();
    m_Start = NodeAt(currPos);
    if (!m_Start) {
        Engine::Debug::LogError("[x] Kite >> MoveToHighestPoint(): no path node at line " +
                                std::to_string(currPos.line) + " row " + std::to_string(currPos.row) +
                                "; the kite stays");
        NoMove(onComplete, onGetLine);
        return;
    }
    // Ends a search still running, so that two of them cannot each start a walk.
    Stop(serch);
    serch = FC->StartRoutine(Search(shared_from_this(), std::move(onComplete), std::move(onGetLine)));
}

// The callbacks are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
Engine::Routine Kite::Search(std::shared_ptr<Kite> self, std::function<void()> onComplete,
                             LineReport onGetLine) {
    self->target = self->CalculateKitePath();
    co_await Engine::WaitForSeconds(kSearchWait);
    // Looked up only after the wait, so the node comes from the list as it is now; m_Start is
    // tested again for the same reason.
    self->m_End = self->NodeAt(self->target);
    std::optional<KitePath::Path> path;
    if (KitePath::Node* start = self->m_Start.Get(); start && self->m_End)
        path = self->FC->GetShortestPath(start, self->m_End.Get());
    const auto& nodes = path ? path->m_Nodes : std::vector<Engine::Ref<KitePath::Node>>{};
    const int rise = self->m_Start && self->m_End ? self->m_Start->line - self->m_End->line : 0;
    // A path of two nodes must climb exactly one line, a longer one only has to end higher. An
    // empty path, or a target equal to the kite's own cell (rise 0), leads to NoMove.
    const bool walks = (nodes.size() == 2 && rise == 1) || (nodes.size() > 2 && rise > 0);
    if (walks)
        self->Follow(std::move(*path), std::move(onComplete), std::move(onGetLine));
    else
        self->NoMove(onComplete, onGetLine);
}

// The line is reported after onComplete here but before it in Finish, so neither callback may
// count on the other having run.
void Kite::NoMove(const std::function<void()>& onComplete, const LineReport& onGetLine) {
    FC->isFieldUpdated = true;
    if (onComplete) onComplete();
    if (onGetLine) onGetLine(currPos.line);
}

ItemPosition Kite::CalculateKitePath() const {
    const std::map<int, std::vector<int>> empty = FC->FieldEmptyPositions();
    // The map is sorted by line, so its last key is the deepest line with a free cell.
    const int deepest = empty.empty() ? -1 : empty.rbegin()->first;
    const int D = std::max(deepest, currPos.line);
    const int lines = D + 1;
    std::vector<char> open(static_cast<std::size_t>(lines) * kRows, 0);
    const auto at = [](int line, int row) { return static_cast<std::size_t>(line) * kRows + row; };
    for (const auto& [line, rows] : empty)
        for (int row : rows)
            if (line >= 0 && line < lines && row >= 0 && row < kRows) open[at(line, row)] = 1;
    for (int line = deepest + 1; line <= D; ++line)
        for (int row = 0; row < kRows; ++row) open[at(line, row)] = 1;
    const auto exists = [lines](int line, int row) {
        return line >= 0 && line < lines && row >= 0 && row < SlotCount(line);
    };

    // The sweep in which each cell is first reached. A cell is reached in the sweep of a reached neighbour
    // that comes before it in sweep order (rows outer, lines inner), else in the sweep after; the kite's
    // cell counts as reached before the first sweep. A 0-1 breadth-first search over that rule gives the
    // sweeps' result in one pass over the grid.
    const auto order = [lines](int line, int row) { return row * lines + line; };
    std::vector<int> sweep(open.size(), INT_MAX);
    std::deque<ItemPosition> todo;
    const ItemPosition kite = currPos;
    // Set without asking whether the cell is open, and at 0, so that no later step can improve on
    // it and queue it again.
    if (exists(kite.line, kite.row)) sweep[at(kite.line, kite.row)] = 0;
    const auto reach = [&](ItemPosition cell, int value, bool front) {
        if (!exists(cell.line, cell.row) || !open[at(cell.line, cell.row)]) return;
        int& known = sweep[at(cell.line, cell.row)];
        // Only a smaller sweep number is taken, which also makes the search end. A cell may be
        // queued twice if a better way turns up.
        if (value >= known) return;
        known = value;
        // Cells of the same sweep go to the front and those of the next to the back, which keeps
        // the queue ordered by sweep.
        if (front)
            todo.push_front(cell);
        else
            todo.push_back(cell);
    };
    // All neighbours start at sweep 1, whether they come before or after the kite in sweep order.
    if (exists(kite.line, kite.row))
        for (const ItemPosition next : NeighbourPlaces(kite.line, kite.row)) reach(next, 1, false);
    while (!todo.empty()) {
        const ItemPosition cell = todo.front();
        todo.pop_front();
        // Read from the table and not stored with the queue entry, so an older entry of the cell
        // also works with its best value.
        const int value = sweep[at(cell.line, cell.row)];
        for (const ItemPosition next : NeighbourPlaces(cell.line, cell.row)) {
            if (!exists(next.line, next.row)) continue;
            const bool sameSweep = order(cell.line, cell.row) < order(next.line, next.row);
            reach(next, sameSweep ? value : value + 1, sameSweep);
        }
    }

    ItemPosition best = kite;
    int bestSweep = 0;
    // Goes from the top down and stops at the first line with a reached cell, never touching the
    // kite's own line. Within that line the lowest sweep wins and a tie goes to the smaller row:
    // rows 2, 6 and 8 reached in sweeps 3, 1 and 1 give row 6.
    for (int line = 0; line < std::min(kite.line, lines); ++line) {
        for (int row = 0; row < SlotCount(line); ++row) {
            const int value = sweep[at(line, row)];
            if (value == INT_MAX || (best.line == line && value >= bestSweep)) continue;
            best = {line, row};
            bestSweep = value;
        }
        if (best.line == line) break;
    }
    return best;
}

void Kite::Follow(KitePath::Path path, std::function<void()> onComplete, LineReport onGetLine) {
    FC->isFieldUpdated = false;
    Stop(follow);
    // Kept as a member because StartFieldMove still needs the last node while the walk is under
    // way.
    m_Path = std::move(path);
    SetPosImmidiatly(currPos);
    follow = FC->StartRoutine(FollowPath(shared_from_this(), std::move(onComplete), std::move(onGetLine)));
}

Engine::Routine Kite::FollowPath(std::shared_ptr<Kite> self, std::function<void()> onComplete,
                                 LineReport onGetLine) {
    self->currentPath.clear();
    // Node 0 is the cell the kite already stands on, so the way begins with node 1.
    for (std::size_t i = 1; i < self->m_Path.m_Nodes.size(); ++i)
        if (const KitePath::Node* node = self->m_Path.m_Nodes[i].Get())
            self->currentPath.push_back(node->transform().localPosition());
    // Six nodes leave five points, and 5 / 5 gives one second. The frame loop then counts this
    // down as the time left.
    self->time = static_cast<float>(self->currentPath.size()) / kCellsPerSecond;
    self->isMoving = true;
    // The callback does not keep the kite alive; if the kite is gone by then, finish does nothing.
    const std::weak_ptr<Kite> weak = self;
    const auto finish = [weak, onComplete, onGetLine] {
        if (const auto kite = weak.lock()) kite->Finish(onComplete, onGetLine);
    };
    if (self->graphics) {
        Engine::Transform& tr = self->graphics->transform();
        // The kite faces along its way.
        Engine::Tweens::LocalPath(tr, self->currentPath, self->time, Engine::PathType::CatmullRom, 10)
            .SetEase(Engine::Ease::Linear)
            .OnUpdate([&tr, last = tr.localPosition()]() mutable {
                const Engine::Vector3 now = tr.localPosition();
                const float dx = now.x - last.x;
                const float dy = now.y - last.y;
                // Steps shorter than 0.0001 units give no reliable direction and keep the old
                // angle. The 90 degrees are taken off because the picture points up when
                // unrotated: a step straight up gives 90 - 90 = 0, one to the right -90.
                if (dx * dx + dy * dy > 1e-8f)
                    tr.SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180 / std::numbers::pi_v<float> - 90});
                last = now;
            })
            .OnComplete(finish);
    } else {
        // Without a graphic the walk still takes its time.
        self->FC->StartRoutine([](float seconds, auto done) -> Engine::Routine {
            co_await Engine::WaitForSeconds(seconds);
            done();
        }(self->time, finish));
    }
    self->bottomLineNumber = self->FC->GetLine() - kHighScrollLine;
    while (self->isMoving && !self->isFieldMove) {
        co_await Engine::EndOfFrame();
        // Finish may have run during the wait, so the flags are tested again before anything is
        // measured.
        if (!self->isMoving || self->isFieldMove) break;
        self->time -= Engine::Time::deltaTime();
        const KitePath::Node* mark = nullptr;
        for (const auto& ref : self->FC->nodes)
            if (ref && ref->line == self->bottomLineNumber) {
                mark = ref.Get();
                break;
            }
        // Without a graphic the height is that of the starting cell, since currPos does not change
        // during the walk.
        const float height = self->graphics ? self->graphics->transform().position().y
                                            : self->FC->GetWorldPos(self->currPos.line, self->currPos.row).y;
        // If no node lies on the marked line the field is not scrolled, and the loop runs until
        // Finish clears isMoving.
        if (mark && height > mark->transform().position().y) {
            self->StartFieldMove();
            co_return;
        }
    }
}

void Kite::StartFieldMove() {
    const KitePath::Node* last = m_Path.m_Nodes.empty() ? nullptr : m_Path.m_Nodes.back().Get();
    const int L = last ? last->line : currPos.line;
    lineToDestroy = L + kDestroyBelow;
    isFieldMove = true;
    Stop(destroy);
    destroy = FC->StartRoutine(DestroyLines(shared_from_this()));
    float height = kLowScrollHeight;
    if (L > kHighScrollLine) {
        // For L = 8 this is 14 line heights plus 5.875.
        height = static_cast<float>(L + kScrollLines) * LevelScene::kLineHeight + kScrollBase;
    } else {
        FC->Events.BottomLineDrop.Raise(kBottomLineDrop);
    }
    // The scroll takes the rest of the walk's time, so both end together. The last frame can push
    // time below zero, hence the clamp.
    Engine::Tweens::MoveY(FC->TR(), height, std::max(time, 0.0f));
}

void Kite::Finish(const std::function<void()>& onComplete, const LineReport& onGetLine) {
    if (graphics) Engine::Tweens::LocalRotate(graphics->transform(), {0, 0, 0}, kRotateBack);
    time = 0;
    // Ends the frame loop in FollowPath if it is still waiting for the scroll mark.
    isMoving = false;
    isFieldMove = false;
    SetPosImmidiatly(target);
    if (onGetLine) onGetLine(currPos.line);
    // Without onComplete the fall and the removal of empty items are skipped as well; otherwise
    // the callback is handed to FreeItemsFall and not called here.
    if (!onComplete) return;
    FC->FreeItemsFall(onComplete);
    FC->RemoveAllNullItems();
}

Engine::Routine Kite::DestroyLines(std::shared_ptr<Kite> self) {
    // Works upwards from the second-to-last line. With 14 lines and lineToDestroy 6 it clears 12,
    // 11 and 10, then only waits through 9, 8 and 7.
    for (int i = self->FC->LinesCount() - 2; i > self->lineToDestroy; --i) {
        if (i >= kNeverDestroyed) self->FC->DestroyLine(i);
        co_await Engine::WaitForSeconds(kLineWait);
    }
}

void Kite::Win() {
    FC->StartRoutine(WinRoutine(shared_from_this()));
}

Engine::Routine Kite::WinRoutine(std::shared_ptr<Kite> self) {
    const Engine::Vector2 cell = self->FC->GetWorldPos(self->currPos.line, self->currPos.row);
    // Read before the graphic is destroyed, because the effect needs its position.
    const Engine::Vector3 place =
        self->graphics ? self->graphics->transform().position() : Engine::Vector3{cell.x, cell.y, 0};
    if (PoolManager* pool = PoolManager::Instance()) pool->Activate(EffectsEnum::BubbleDestroyKite, place, 0);
    if (self->graphics) Engine::Destroy(*self->graphics);
    co_await Engine::WaitForSeconds(kWinSoundWait);
    FieldController::RequestSound("KiteFly", kWinSoundScale);
    if (FieldController* field = self->FC) field->Events.KiteFlight.Raise(true);
    // KiteFlight stays raised as true for two seconds, from about 0.1 to 2.1 seconds after the
    // win.
    co_await Engine::WaitForSeconds(kWinFlight);
    if (FieldController* field = self->FC) field->Events.KiteFlight.Raise(false);
}

void Kite::Destroy() {
    if (graphics) Engine::Destroy(*graphics);
    graphics = nullptr;
    kiteImage = nullptr;
    // Only routines with a stored handle are stopped; WinRoutine has none and runs on.
    for (Engine::RoutineHandle* handle : {&serch, &follow, &destroy}) Stop(*handle);
}

void Kite::Stop(Engine::RoutineHandle& handle) {
    if (FC && handle.IsRunning()) FC->StopRoutine(handle);
    // Cleared even if nothing was running, so a handle never refers to an old routine.
    handle = {};
}

}  // namespace Bubble::Mechanics::Logic
