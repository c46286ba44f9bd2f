#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bubble/field/ItemPosition.h"
#include "bubble/field/KitePath.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

class FieldController;
class FieldItem;

namespace Bubble::Mechanics::Logic {

// The kite of a kite level (no layer): after every turn it walks through the free cells to the highest one
// it can reach, scrolls the field as it rises and clears the lines far below it; on line 0 the level is won.
// Its routines run on the field.
class Kite : public std::enable_shared_from_this<Kite> {
public:
    static constexpr const char* kClassName = "Kite";
    static constexpr int kStartRow = 5;
    // Seconds of the path move per cell.
    static constexpr float kCellsPerSecond = 5;
    // The search waits this long before it walks.
    static constexpr float kSearchWait = 0.1f;
    // Lines this far below the kite's new line and further are cleared, one every kLineWait seconds; the
    // first kNeverDestroyed lines never are.
    static constexpr int kDestroyBelow = 4;
    static constexpr float kLineWait = 0.15f;
    static constexpr int kNeverDestroyed = 10;

    using LineReport = std::function<void(int)>;

    // The graphic from "MechPrefabs/Kite" on the field's last line, row 5; FC is the field.
    void Init(FieldController& field);
    void Instantiate();
    void SetPosImmidiatly(ItemPosition pos);
    static Engine::Vector2 GetPointV2Pos(ItemPosition pos);
    // One step after a turn: aside when a bubble took its cell, the search, then the walk or no move.
    // onComplete continues the turn, onGetLine reports the kite's line; both run in every case.
    void MoveToHighestPoint(std::function<void()> onComplete, LineReport onGetLine);
    // Walks the path from m_Start, scrolling the field once the kite passes line bottomLineNumber.
    void Follow(KitePath::Path path, std::function<void()> onComplete, LineReport onGetLine);
    // The kite flies off the top.
    void Win();
    // The graphic goes; the kite's searches, walks and line clearing stop.
    void Destroy();
    // The highest free cell reachable from the kite's cell through free cells, the first reached by the
    // sweep (rows outer, lines inner, repeated until nothing changes) among those of that line; the kite's
    // own cell when nothing higher is reachable.
    ItemPosition CalculateKitePath() const;

    Engine::Ref<Engine::GameObject> graphics;
    ItemPosition currPos;
    Engine::Ref<Engine::SpriteRenderer> kiteImage;
    FieldController* FC = nullptr;
    Engine::Ref<KitePath::Node> m_Start;
    Engine::Ref<KitePath::Node> m_End;
    KitePath::Path m_Path;
    ItemPosition target;
    Engine::RoutineHandle serch;
    bool isMoving = false;
    Engine::RoutineHandle follow;
    int bottomLineNumber = 0;
    float time = 0;
    std::vector<Engine::Vector3> currentPath;
    bool isFieldMove = false;
    int lineToDestroy = 0;
    Engine::RoutineHandle destroy;

private:
    // The first node of the field's list on that cell.
    KitePath::Node* NodeAt(ItemPosition pos) const;
    // A bubble took the kite's cell: the first free cell of left, right, lower left, lower right.
    void StepAside();
    // The routines hold the kite until they end.
    static Engine::Routine Search(std::shared_ptr<Kite> self, std::function<void()> onComplete,
                                  LineReport onGetLine);
    static Engine::Routine FollowPath(std::shared_ptr<Kite> self, std::function<void()> onComplete,
                                      LineReport onGetLine);
    static Engine::Routine DestroyLines(std::shared_ptr<Kite> self);
    static Engine::Routine WinRoutine(std::shared_ptr<Kite> self);
    void StartFieldMove();
    void Finish(const std::function<void()>& onComplete, const LineReport& onGetLine);
    // The turn goes on without a move: the field scrolls as usual.
    void NoMove(const std::function<void()>& onComplete, const LineReport& onGetLine);
    void Stop(Engine::RoutineHandle& handle);
};

}  // namespace Bubble::Mechanics::Logic
