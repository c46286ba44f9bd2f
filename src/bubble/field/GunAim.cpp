/*
 * Turns the player's touch into an aim, a target cell and, on release, a shot or a booster. AIM
 * casts up to three rays, straight, after one wall and after two, and records their points in
 * ShootPositions for the flight and in positions for the drawn line. HITPos has to be set before
 * GetTarget, since FindItemCandidate reads the struck cell from it. The targetItemPos and
 * isNoTarget left by one AIM decide what a later release does.
 */
#include <algorithm>
#include <cmath>

#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "bubble/field/GunHud.h"
#include "bubble/field/IBooster.h"
#include "bubble/field/LevelScene.h"
#include "bubble/mechanics/Mechanic.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "tutorial/FUESystem.h"

// The aim of the gun: the player's touch, the rays with their wall bounces, the target cell and the release.

namespace {

using Bubble::Mechanics::Base::IColorizable;
using Bubble::Mechanics::Base::IMechanic;
using Bubble::Mechanics::Base::Mechanic;
using Bubble::Mechanics::Base::MechType;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kFirstRayLength = 1000;
constexpr float kBounceRayLength = 100;
// Moves the start of a bounced ray off the wall, so that the ray doesn't strike the wall it is
// leaving.
constexpr float kWallInset = 0.01f;
// Degrees from straight up, to either side. GetTarget finds nothing from 75 on; between 67 and 75
// a cell may still be found, but the check near the end of AIM turns the aim down.
constexpr float kMaxAimAngle = 67;
constexpr float kMaxTargetAngle = 75;
constexpr float kHudCharacterLine = 6;
constexpr float kLiftSeconds = 0.2f;

bool IsBorder(const Engine::RaycastHit2D& hit) {
    // A wall is told by the name of its object alone, so renaming that object in the scene would
    // end the ricochets.
    return hit && hit.collider->gameObject().name() == "Border";
}

// The result has no side: (1, 1) and (-1, 1) both give 45, and AIM adds the sign. The clamp keeps
// rounding from pushing the argument of acos out of its range.
float AngleFromUp(Vector2 direction) {
    const float length = std::hypot(direction.x, direction.y);
    if (length == 0) return 0;
    return std::acos(std::clamp(direction.y / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
}

// Free for a landing: no cell there (outside the grid included), or leaves alone, which the shot takes away
// as it passes; leaves over another layer leave that layer in the slot.
bool FreeOrLeaves(const FieldController& field, int line, int row) {
    const FieldItem* item = field.GetItemByIds(line, row);
    return !item || (item->Mechanics().size() == 1 && item->CurrentMech() &&
                     item->CurrentMech()->MechanicId() == MechType::Leaves);
}

}  // namespace

Vector2 GunController::ScreenToWorld(Vector2 screen) const {
    const Engine::Camera* camera = cam ? cam.Get() : Engine::Camera::main();
    // Without a camera the screen point is passed on as if it were a world point.
    if (!camera) return screen;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

void GunController::RecordPath(Vector2 point, bool inLine) {
    // A point with inLine false is flown to but not drawn.
    if (inLine) positions.push_back(Vector3(point));
    ShootPositions.push_back(Vector3(point));
}

// The hit must not be empty, as its collider is read at once.
std::optional<ItemPosition> GunController::StruckCell(const Engine::RaycastHit2D& hit) const {
    Engine::GameObject* object = &hit.collider->gameObject();
    Engine::Transform* parent = object->transform().parent();
    // The collider may sit on a child of the cell's object, so the search climbs one level, but
    // not up to the field itself.
    if (parent && parent->gameObject().name() != "Field") object = &parent->gameObject();
    // A cell in its slot is found there; one away from it (moving) by a walk over the grid.
    const Engine::Vector3 at = object->transform().position();
    const ItemPosition slot = FC->GetPositionByWorld({at.x, at.y});
    // The object is compared as well, because a moving cell can be over a slot that belongs to
    // another.
    if (const FieldItem* item = FC->GetItemByIds(slot.line, slot.row); item && item->TR() == object)
        return item->Address();
    for (const auto& slots : FC->Lines())
        for (const auto& item : slots)
            if (item && item->TR() == object) return item->Address();
    // Not a cell (the ceiling): the slot of the grid nearest the point where the ray struck.
    return FC->GetPositionByWorld({hit.point.x, std::min(hit.point.y, FC->GetLinePosWorld(0))});
}

void GunController::ProcessUserInput() {
    isFueEctive = TutorialActive();
    // While the field, a booster, the tutorial or a finished target blocks input, an aim already
    // begun is dropped without a shot.
    if (!FC->isFieldReady() || isBoosterFlyed || isFueEctive || isCompleteTarget ||
        !FC->isKiteMovementComplete) {
        ResetAIM();
        return;
    }
    // The release is handled before the press and works with the target of the last AIM; no new
    // ray is cast for it.
    if (Engine::Input::GetMouseButtonUp(0) && isAIMing) {
        if (isNoTarget) {
            ResetAIM();
        } else {
            if (FrontBooster()) {
                BoosterInput();
                ResetAIM();
            } else if (!VisibleElements.empty() && StepsCount() >= 1) {
                // RegularInput raises isShoot before ResetAIM runs, and with isShoot up ResetAIM
                // leaves out the reset animation and the move of the hand back to startY.
                RegularInput();
                ResetAIM();
            }
            // With no cell remembered, the next aim draws a booster's pattern even on the same
            // cell.
            lastLine = lastRow = -1;
            isAIMing = false;
        }
    }
    if (Engine::Input::GetMouseButtonDown(0) && !isAIMing) {
        if (particles) particles->SetActive(true);
        const Vector2 world = ScreenToWorld(Engine::Input::mousePosition());
        // A press counts only when it is more than 1 unit above the gun: for a gun at height -6, a
        // press at -5.5 starts nothing and one at -4.5 does.
        isAIMing = world.y > transform().position().y + 1;
        if (isAIMing) {
            if (GunHud* hud = Hud()) hud->SetHalphAlpha(true);
            if (barreAniml) barreAniml->Play("CanvasBS_Shot");
            if (!HandImages().empty() && HandImages()[0])
                tween = Engine::Tweens::LocalMoveY(HandImages()[0]->transform(), startY - 40, kLiftSeconds);
        }
    }
    if (!isAIMing) {
        ResetAIM();
        return;
    }
    AIM(ScreenToWorld(Engine::Input::mousePosition()));
}

void GunController::AIM(Vector2 worldPoint) {
    const Vector3 gun = transform().position();
    pos2D = {gun.x, gun.y};
    // A point level with the gun or lower keeps the former direction and side, which also keeps
    // the length above zero; the check near the end then refuses the target.
    if (worldPoint.y > gun.y) {
        const Vector2 to{worldPoint.x - pos2D.x, worldPoint.y - pos2D.y};
        const float length = std::hypot(to.x, to.y);
        targetVector = {to.x / length, to.y / length};
        sign = worldPoint.x - gun.x >= 0 ? 1.0f : -1.0f;
    }
    // Positive to the right, negative to the left: a direction of (-1, 1) gives -45. The limit of
    // 80 holds for this angle only; the ray follows targetVector as it is.
    angle = sign * std::clamp(AngleFromUp(targetVector), 0.0f, 80.0f);
    if (positions.size() >= 2) positions.erase(positions.begin(), positions.end() - 1);
    // The last point of the former aim stays at index 0 in place of the start. A bounce recorded
    // after it comes to index 1, where Move and HudCharacters read it. An empty list has no such
    // point to keep.
    if (!ShootPositions.empty()) ShootPositions.erase(ShootPositions.begin(), ShootPositions.end() - 1);

    const int field = Engine::LayerMask::GetMask({LevelScene::kFieldLayer});
    _hit = Engine::Physics2D::Raycast(pos2D, targetVector, kFirstRayLength, field);
    if (particles) particles->transform().SetLocalEulerAngles({angle - 90, 90, 0});
    if (FC->target && !FC->target->activeSelf()) FC->target->SetActive(true);

    bool struck = static_cast<bool>(_hit);
    if (!struck) {
        // Nothing closes the play area along this ray: no target rather than a made-up one.
        isRico = isDouble = false;
        NoTarget();
        targetItemPos.reset();
    } else if (!IsBorder(_hit)) {
        isDouble = false;
        isRico = false;
        isNoTarget = false;
        RecordPath(_hit.point, true);
        HITPos = StruckCell(_hit);
    } else {
        isRico = true;
        isDouble = false;
    }

    if (struck) {
        // For a ricochet this first answer is replaced below, whichever way the bounced rays end.
        targetItemPos = GetTarget(pos2D, targetVector, angle);
        if (!isAIMing) return;
        if (isRico) {
            // At the right wall sign is 1, so a hit at x = 5 starts the next ray at 4.99. The
            // second bounce is at the opposite wall and so adds the inset instead.
            pos2D = {_hit.point.x - kWallInset * sign, _hit.point.y};
            const Vector2 mirrored{-targetVector.x, targetVector.y};
            const Engine::RaycastHit2D second =
                Engine::Physics2D::Raycast(pos2D, mirrored, kBounceRayLength, field);
            RecordPath(pos2D, true);
            if (IsBorder(second)) {
                if (FC->target) FC->target->SetActive(false);
                isDouble = true;
                pos2D = {second.point.x + kWallInset * sign, second.point.y};
                const Engine::RaycastHit2D third =
                    Engine::Physics2D::Raycast(pos2D, targetVector, kBounceRayLength, field);
                // Two bounces are the limit: a third ray that meets a wall or nothing leaves no
                // target.
                if (!third || IsBorder(third)) {
                    NoTarget();
                    targetItemPos.reset();
                } else {
                    isNoTarget = false;
                    HITPos = StruckCell(third);
                    targetItemPos = GetTarget(pos2D, targetVector, angle);
                    // The drawn line ends at the second bounce, while the flight also gets the
                    // point where the third ray struck.
                    RecordPath(pos2D, true);
                    RecordPath(third.point, false);
                }
            } else if (second) {
                isNoTarget = false;
                RecordPath(second.point, true);
                HITPos = StruckCell(second);
                // The mirrored ray leans to the other side, hence the minus; GetTarget uses only
                // the size of the angle.
                targetItemPos = GetTarget(pos2D, mirrored, -angle);
            } else {
                NoTarget();
                targetItemPos.reset();
            }
            if (targetItemPos) {
                MarkerTo(*targetItemPos);
            } else if (isDouble) {
                NoTarget();
            } else if (!isNoTarget) {
                // The bounced ray struck something but no cell is free there. isNoTarget stays
                // down, so unless the angle check below refuses the aim, a release still shoots
                // and RegularInput sends the bubble off the field.
                posVector = {-LevelScene::kBorderX * sign, 3 * pos2D.y};
                RecordPath(posVector, true);
                ParkMarker();
            }
        } else {
            if (targetItemPos) {
                MarkerTo(*targetItemPos);
            } else if (FC->target) {
                // The cell the marker stands on stays the target while the new aim finds none.
                const Vector3 marker = FC->target->transform().position();
                const ItemPosition held = FC->GetPositionByWorld({marker.x, marker.y});
                if (held.line <= FC->LinesCount()) targetItemPos = held;
            }
            HudCharactersOut();
        }
    }
    // Comes after the target search, so that it overrules a cell found above.
    if (worldPoint.y <= gun.y || std::abs(angle) > kMaxAimAngle) {
        NoTarget();
        ParkMarker();
    }
    HudCharacters();

    if (LR) {
        // A copy is drawn, with the gun as its first point, so the leftover point at index 0 of
        // positions is not shown.
        std::vector<Vector3> line = positions;
        if (line.empty()) line.push_back(gun);
        line[0] = gun;
        LR->SetPositions(std::move(line));
    }
    if (IBooster* booster = FrontBooster()) {
        if (targetItemPos) {
            // The pattern is updated only when the target moves to another cell, not at each call
            // of AIM.
            if ((targetItemPos->line != lastLine || targetItemPos->row != lastRow) && !isNoTarget) {
                lastLine = targetItemPos->line;
                lastRow = targetItemPos->row;
                booster->UpdatePattern(lastLine, lastRow);
            }
        } else {
            booster->ShowPattern(false);
        }
    }
}

std::optional<ItemPosition> GunController::GetTarget(Vector2 startPoint2D, Vector2 direction,
                                                     float aimAngle) {
    if (std::abs(aimAngle) >= kMaxTargetAngle) {
        NoTarget();
        ParkMarker();
        return std::nullopt;
    }
    const std::optional<ItemPosition> candidate = FC->FindItemCandidate(startPoint2D, direction);
    if (!candidate) return std::nullopt;
    return AdjustCandidate(*candidate);
}

std::optional<ItemPosition> GunController::AdjustCandidate(ItemPosition candidate) const {
    const int line = candidate.line;
    const int row = candidate.row;
    const int lastRowOfLine = SlotCount(line) - 1;
    const auto empty = [this](int l, int r) { return FC->GetItemByIds(l, r) == nullptr; };
    // A candidate past the edge is moved one row inwards, else to the line below: (4, -1) tries
    // (4, 0), then (5, 0). These slots must be truly empty; leaves are accepted only for a
    // candidate inside the line.
    if (row < 0) {
        if (empty(line, row + 1)) return ItemPosition::Create(line, row + 1);
        if (empty(line + 1, row + 1)) return ItemPosition::Create(line + 1, row + 1);
        return std::nullopt;
    }
    if (row > lastRowOfLine) {
        if (empty(line, row - 1)) return ItemPosition::Create(line, row - 1);
        if (empty(line + 1, row)) return ItemPosition::Create(line + 1, row);
        return std::nullopt;
    }
    if (FreeOrLeaves(*FC, line, row)) return candidate;
    return std::nullopt;
}

void GunController::NoTarget() {
    // The pattern is hidden only when the target is first lost, as AIM may call this again and
    // again. targetItemPos is left alone, so callers that need it empty reset it themselves.
    if (!isNoTarget)
        if (IBooster* booster = FrontBooster()) booster->ShowPattern(false);
    isNoTarget = true;
    if (!positions.empty()) positions.erase(positions.begin(), positions.end() - 1);
    ShootPositions.clear();
    ParkMarker();
    lastLine = lastRow = -1;
}

void GunController::ResetAIM() {
    HudCharactersOut();
    // ProcessUserInput calls this even when nobody aims, so the animations run only when an aim
    // really ends. isAIMing must therefore stay up until after this test.
    if (isAIMing && !isShoot) {
        if (barreAniml) barreAniml->Play("CanvasBS_Reset");
        if (GunHud* hud = Hud()) hud->SetHalphAlpha(false);
        // The lift may still be running and would pull the hand image against the move back.
        if (tween) tween.Kill();
        if (!HandImages().empty() && HandImages()[0])
            tween = Engine::Tweens::LocalMoveY(HandImages()[0]->transform(), startY, kLiftSeconds);
    }
    if (particles) {
        particles->SetActive(false);
        particles->transform().SetLocalEulerAngles({-90, 90, 0});
    }
    if (LR) LR->SetPositions({transform().position()});
    isAIMing = false;
    isNoTarget = false;
    ParkMarker();
    // AIM switches the marker off at a second bounce, so it is switched on again here.
    if (FC && FC->target) FC->target->SetActive(true);
    if (IBooster* booster = FrontBooster()) booster->ShowPattern(false);
}

void GunController::RegularInput() {
    isShoot = true;
    FC->isTurnRunning = true;
    if (GunHud* hud = Hud()) hud->SetHalphAlpha(false);
    // The cell is tested again at the release, and only leaves or an empty slot will do; otherwise
    // the bubble flies off without landing.
    const bool valid = targetItemPos && targetItemPos->line >= 0 && targetItemPos->row >= 0 &&
                       FreeOrLeaves(*FC, targetItemPos->line, targetItemPos->row);
    // A copy of the pointer, so the bubble in the hand lives on until its layer and colour have
    // been passed to the shot.
    const Shootable front = VisibleElements.front();
    FieldItemPtr shot = FC->CreateEmptyFieldItem(Engine::Instantiate(FC->itemPrefab));
    shot->AddMechanic(Mechanic::Create(shot, std::dynamic_pointer_cast<IMechanic>(front)));
    if (auto* colorizable = dynamic_cast<IColorizable*>(front.get())) colorizable->SetColor();
    if (barreAniml) barreAniml->Play("CanvasBS_Shot_Complete");
    if (valid) {
        FC->ShootFieldItem(shot, *targetItemPos);
        return;
    }
    FieldController::RequestSound("Shot");
    // The last argument is the end of a flight without a usable bounce: a direction of (0.6, 0.8)
    // leads to the world point (9, 12). Nothing lands, so the callback has to start the end of the
    // turn itself.
    shot->MoveToTagetPos(Vector2{},
                         [this] {
                             NextBubble();
                             FC->UpdateField();
                             // With no steps left there is no next bubble to show, so the hand
                             // image is hidden.
                             if (StepsCount() == 0) {
                                 SetImageActive(0, false);
                                 ResetImageRotation(0);
                             }
                         },
                         {targetVector.x * 15, targetVector.y * 15});
}

void GunController::BoosterInput() {
    if (!FC->isFieldReady()) return;
    IBooster* booster = FrontBooster();
    if (!booster) return;
    // Without a target cell the booster is kept: its pattern is hidden and NextBubble is not
    // called.
    if (!targetItemPos || targetItemPos->line < 0 || targetItemPos->row < 0 || isCompleteTarget) {
        booster->ShowPattern(false);
        return;
    }
    if (GunHud* hud = Hud()) hud->SetHalphAlpha(false);
    isBoosterFlyed = true;
    FC->isTurnRunning = true;
    SetImageActive(0, false);
    if (!HandImages().empty() && HandImages()[0]) {
        Engine::Transform& image = HandImages()[0]->transform();
        // The children are switched off one by one as well as the image itself.
        for (int i = 0; i < image.childCount(); ++i) image.GetChild(i)->gameObject().SetActive(false);
        if (auto* animation = HandImages()[0]->GetComponent<Engine::Animation>())
            animation->SetEnabled(false);
    }
    ResetImageRotation(0);
    booster->Activate(targetItemPos->line, targetItemPos->row);
    NextBubble();
}

void GunController::HudCharacters() {
    GunHud* hud = Hud();
    if (!hud) return;
    const bool banditGoal = FC->GoalKind() == Bubble::Target::TargetType::Bandit;
    // Three points mean at least one bounce, with the first at index 1. Aimed to the right, a
    // bounce at height 5 makes the hero hide and one at 7 doesn't.
    if (sign > 0 && ShootPositions.size() >= 3 && ShootPositions[1].y <= kHudCharacterLine && !isHeroHiding) {
        isHeroHiding = true;
        hud->PlayHero("Hide_In", false);
        hud->EndOfCharacterAnimation("Hide_In", [hud] { hud->PlayHero("Hide_Idle", true); });
    } else if (!banditGoal && isHeroHiding) {
        isHeroHiding = false;
        hud->PlayHero("Hide_Out", false);
        hud->EndOfCharacterAnimation("Hide_Out", [hud] { hud->PlayHero("Idle", true); });
    } else if (banditGoal && sign < 0 && positions.size() >= 3 && positions[1].y <= kHudCharacterLine &&
               !isAimedAtBoss) {
        // Stays up while the aim keeps bouncing low on the left, so the cover animation isn't
        // restarted by each AIM. HudCharactersOut lowers it.
        isAimedAtBoss = true;
        hud->PlayBandit("Cover_In", false);
        hud->EndOfBanditAnimation("Cover_In", [hud] { hud->PlayBandit("Cover_Idle", true); });
    }
}

void GunController::HudCharactersOut() {
    GunHud* hud = Hud();
    if (!hud) return;
    // The flags let this be called on every pass without an aim: a character that has not hidden
    // gets no animation.
    if (isHeroHiding) {
        isHeroHiding = false;
        hud->PlayHero("Hide_Out", false);
        hud->EndOfCharacterAnimation("Hide_Out", [hud] { hud->PlayHero("Idle", true); });
    }
    if (isAimedAtBoss && FC->GoalKind() == Bubble::Target::TargetType::Bandit) {
        isAimedAtBoss = false;
        hud->PlayBandit("Cover_Out", false);
        hud->EndOfBanditAnimation("Cover_Out", [hud] { hud->PlayBandit("Idle", true); });
    }
}
