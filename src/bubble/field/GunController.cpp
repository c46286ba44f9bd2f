/*
 * Deals the gun's bubbles, keeps the hand in step with the field's colours and animates it after
 * shots and swaps. Init must run first: it stores the field, fills the bag and deals the opening
 * hand. After a shot, the front item leaves, a move is usually spent, new items are drawn and the
 * images shift to match. VisibleElements holds the item order with the next shot in front, and the
 * image lists mirror it by index, sometimes only once a tween has ended. The refresh step repairs
 * the hand and tells the listeners.
 */
#include "bubble/field/GunController.h"

#include <algorithm>
#include <cmath>

#include "bubble/field/DragAndDropTest.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/IBooster.h"
#include "bubble/field/LevelParts.h"
#include "bubble/field/LevelScene.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/anim/Animation.h"
#include "engine/physics/LayerMask.h"
#include "tutorial/FUESystem.h"

namespace {

using Bubble::Mechanics::Base::IColorizable;
using Engine::Vector3;

// A minimum, since the bag grows by whole cycles: three colours at difficulty 2 give 6 per cycle,
// so it stops at 1002.
constexpr int kBagSize = 1000;
constexpr float kMoveSeconds = 0.2f;
constexpr float kSwapSeconds = 0.3f;
constexpr Vector3 kParkedMarker{0, -10, 0};

// a, b, c -> b, a, c
template <class T>
void SwapFirstTwo(std::vector<T>& list) {
    if (list.size() >= 2) std::swap(list[0], list[1]);
}

// a, b, c -> b, c, a
template <class T>
void RotateLeft(std::vector<T>& list) {
    if (list.size() >= 2) std::rotate(list.begin(), list.begin() + 1, list.end());
}

}  // namespace

// Recognised by sprite name alone. A match at the front is fired without costing a move and cannot
// be swapped away, so renaming one of these sprites changes the rules of the hand.
bool GunController::IsHudBooster(const std::string& sprite) {
    return sprite == "WindFlow" || sprite == "DragonsBreath" || sprite == "NorvanesBolt";
}

bool GunController::TutorialActive() {
    const FUE::Core::FUEManager* tutorial = FUE::FUESystem::FUEManager();
    return tutorial && tutorial->IsActive;
}

GunHud* GunController::Hud() {
    const FieldController* field = FieldController::Instance();
    LevelParts* parts = field ? field->Parts() : nullptr;
    return parts ? parts->Hud() : nullptr;
}

// The result is used as an index, so the callers below make sure the list is not empty first.
int GunController::RandomIndex(std::size_t count) {
    return Engine::Random::Range(0, static_cast<int>(count));
}

// Returns the list itself, not a copy, so that turning it here turns what dragAndDrop shows.
// Without dragAndDrop the callers share one static list, emptied on each call so nothing put in it
// survives.
std::vector<Engine::Ref<Engine::GameObject>>& GunController::HandImages() {
    if (dragAndDrop) return dragAndDrop->shootableBubbleImages;
    static std::vector<Engine::Ref<Engine::GameObject>> none;
    none.clear();
    return none;
}

GunController::Shootable GunController::NewBubble(int color) const {
    return std::make_shared<Bubble::Mechanics::Logic::RegularBubbles>(color, -1);
}

int GunController::ColorOf(const Shootable& item) {
    // A null item counts as -1, so the queues' filters and the colour comparisons need no null
    // check of their own.
    return item ? item->CurrentColor() : -1;
}

bool GunController::IsAvailable(int color) const {
    return std::find(avaliableColors.begin(), avaliableColors.end(), color) != avaliableColors.end();
}

bool GunController::BoosterInHand() const {
    return std::any_of(VisibleElements.begin(), VisibleElements.end(),
                       [](const Shootable& item) { return item && item->isBooster(); });
}

IBooster* GunController::FrontBooster() const {
    if (VisibleElements.empty() || !VisibleElements.front() || !VisibleElements.front()->isBooster())
        return nullptr;
    // Null also when the item calls itself a booster but does not implement IBooster. The pointer
    // is borrowed, so it must not outlive the item that VisibleElements shares.
    return dynamic_cast<IBooster*>(VisibleElements.front().get());
}

Engine::GameObject* GunController::Anchor(std::string_view name) const {
    for (const auto& anchor : ballPositions)
        if (anchor && anchor->name() == name) return anchor.Get();
    return nullptr;
}

Vector3 GunController::AnchorPosition(std::string_view name) const {
    const Engine::GameObject* anchor = Anchor(name);
    // An unknown anchor name yields the origin, so a misspelt name sends an image there without
    // any error.
    return anchor ? anchor->transform().position() : Vector3{};
}

void GunController::SetImageActive(int index, bool active) {
    // An index past the end or an empty slot is ignored, which lets callers name slots 0 to 2
    // whatever the hand's size. A negative index is not caught.
    if (index < static_cast<int>(HandImages().size()) && HandImages()[index])
        HandImages()[index]->SetActive(active);
}

void GunController::ResetImageRotation(int index) {
    if (index < static_cast<int>(HandImages().size()) && HandImages()[index])
        HandImages()[index]->transform().SetLocalEulerAngles({0, 0, 0});
}

void GunController::ParkMarker() {
    if (FC && FC->target) FC->target->transform().SetPosition(kParkedMarker);
}

void GunController::MarkerTo(const ItemPosition& cell) {
    if (FC && FC->target) FC->target->transform().SetPosition(Vector3(FC->GetWorldPos(cell.line, cell.row)));
}

void GunController::SetStepsCount(int value) {
    _stepsCount = value;
    // Listeners get the number as passed, before it is limited to zero: a call with -1 raises -1
    // and stores 0.
    OnStepsCountChanged.Raise(value);
    if (_stepsCount < 0) _stepsCount = 0;
    if (_stepsCount > 0) return;
    // At zero moves the front image is hidden only if something listens for running out, the
    // target is still open and isBeBooster is not set.
    if (!OnOutOfSteps.Empty() && !isCompleteTarget && !isBeBooster) SetImageActive(0, false);
}

void GunController::Init(FieldController& field) {
    FC = &field;
    if (!SR) SR = GetComponent<Engine::SpriteRenderer>();
    positions.push_back(Vector3(pos2D));
    ShootPositions.push_back(Vector3(pos2D));
    VisibleElements.clear();
    startShootQueue.clear();
    shootQueue.clear();
    items.clear();
    // Colours, opening queue and move count must be in place before InitShootQueue, which deals
    // and refreshes the hand from them.
    avaliableColors = field.LevelSettings.allowedColors;
    gunQueueColors = field.LevelSettings.gunQueue;
    SetStepsCount(field.LevelSettings.stepsCount);
    // Listed in hand order: the shot, the next bubble, and a third holder that waits in the box
    // until the hand grows to three.
    const char* places[] = {"Pos1", "Pos2", "PosInBox"};
    for (int i = 0; i < 3 && i < static_cast<int>(shootableImages.size()); ++i)
        if (shootableImages[i]) shootableImages[i]->transform().SetPosition(AnchorPosition(places[i]));
    InitShootQueue();
    // Set last, so Update handles no input until the hand has been dealt.
    isInitialized = true;
}

void GunController::InitShootQueue() {
    // A difficulty below 1 or a level without colours could never complete a cycle.
    const int d = std::max(1, FC->gunDifficulty);
    const std::vector<int> colors = avaliableColors;
    const int n = static_cast<int>(colors.size());
    if (n == 0) Engine::Debug::LogError("The level allows no colour: the gun has no bag");
    while (n > 0 && static_cast<int>(shootQueue.size()) < kBagSize) {
        // One cycle: d bubbles of each colour in random order, each pick uniform over the colours not yet
        // full.
        std::vector<int> left(n, d);
        for (int remaining = d * n; remaining > 0; --remaining) {
            const auto live = std::count_if(left.begin(), left.end(), [](int l) { return l > 0; });
            int pick = Engine::Random::Range(0, static_cast<int>(live));
            // Walks to the pick-th colour that still has bubbles left; full colours are skipped
            // without using up the pick. With left = {0, 2, 1} and pick 1, index 0 is skipped,
            // index 1 uses the pick and index 2 is chosen.
            int index = 0;
            while (left[index] == 0 || pick-- > 0) ++index;
            --left[index];
            shootQueue.push_back(NewBubble(colors[index]));
        }
    }
    for (int color : gunQueueColors) startShootQueue.push_back(NewBubble(color));
    // Two draws make the opening hand. Only the first reads the field's colours, and the second
    // relies on them.
    GetItemToVisible();
    TakeItemToVisible();
    // A field without a colour bubble deals from the level's colours from the start.
    RefillDryHand();
    UpdateCurrentUISprite(true);
}

void GunController::GetItemToVisible() {
    FC->GetUpdatedColors(avaliableColors);
    TakeItemToVisible();
}

// Adds at most one item to the back of the hand, and none when its source is empty. The level's
// opening queue is used up before the bag, minus the colours the field no longer has. If that
// filter empties it, the same call draws from the bag instead.
void GunController::TakeItemToVisible() {
    const bool fromStart = !startShootQueue.empty();
    auto unavailable = [this](const Shootable& item) { return !item || !IsAvailable(ColorOf(item)); };
    if (fromStart) {
        std::erase_if(startShootQueue, unavailable);
        std::vector<Shootable>& source = startShootQueue.empty() ? shootQueue : startShootQueue;
        if (!source.empty()) {
            VisibleElements.push_back(source.front());
            source.erase(source.begin());
        }
        return;
    }
    // Bubbles of missing colours leave the bag for good, so a colour that returns to the field
    // later is only dealt from what is put in afterwards.
    std::erase_if(shootQueue, unavailable);
    // Bubbles already in the hand are recoloured in place, keeping their order. The new colour
    // comes from a random bag entry, so colours common in the bag are likelier.
    for (const Shootable& item : VisibleElements) {
        auto* bubble = dynamic_cast<IColorizable*>(item.get());
        if (!bubble || item->isBooster() || IsAvailable(bubble->Color()) || shootQueue.empty()) continue;
        bubble->Color(ColorOf(shootQueue[RandomIndex(shootQueue.size())]));
    }
    if (shootQueue.empty()) return;
    auto candidate = shootQueue.begin();
    if (avaliableColors.size() >= 2) {
        items.push_back(*candidate);
        // Counts draws that repeat the colour before them, and swaps the third for the first
        // bubble of another colour. A different colour in between does not clear the count: red,
        // red, blue, blue, red, red reaches three on the last red. With a single colour there is
        // nothing to swap to, hence the check above.
        if (items.size() >= 2 && ColorOf(items[items.size() - 2]) == ColorOf(*candidate) &&
            ++resetCount == 3) {
            resetCount = 0;
            const int repeated = ColorOf(*candidate);
            auto other =
                std::find_if(shootQueue.begin(), shootQueue.end(),
                             [repeated](const Shootable& item) { return ColorOf(item) != repeated; });
            candidate = other != shootQueue.end() ? other : shootQueue.begin();
            // The replacement is recorded too, so the next draw is compared with the bubble really
            // dealt.
            items.push_back(*candidate);
        }
    }
    VisibleElements.push_back(*candidate);
    shootQueue.erase(candidate);
}

void GunController::ResetHandRotation() {
    for (int i = 0; i < static_cast<int>(HandImages().size()); ++i) ResetImageRotation(i);
}

// Brings currentItem, the gun's sprite and the listeners in line with VisibleElements. With true
// it also swaps out bubbles whose colour has left the field and, on the last move, drops the one
// behind the front.
void GunController::UpdateCurrentUISprite(bool isFromNextBubble) {
    ResetHandRotation();
    if (VisibleElements.empty()) {
        if (SR) SR->SetSprite("");
    } else {
        if (isFromNextBubble) {
            const std::vector<int>& colors =
                avaliableColors.empty() ? FC->LevelSettings.allowedColors : avaliableColors;
            // Boosters stay, having no field colour to lose. As many random bubbles are added at
            // the back as were removed, so the hand keeps its size but the others move up: red,
            // booster, blue without red becomes booster, blue and a new one.
            const auto gone = std::erase_if(VisibleElements, [this](const Shootable& item) {
                return item && !item->isBooster() && !IsAvailable(ColorOf(item));
            });
            for (std::size_t i = 0; i < gone && !colors.empty(); ++i)
                VisibleElements.push_back(NewBubble(colors[RandomIndex(colors.size())]));
        }
        if (!VisibleElements.empty()) {
            currentItem = VisibleElements.front();
            if (SR)
                SR->SetSprite(currentItem->UISpriteName());
            else
                Engine::Debug::LogError("NULL");
        }
    }
    // Without listeners or moves the hand is neither trimmed nor refilled.
    if (OnShootableSpritesChange.Empty() || StepsCount() <= 0) return;
    // One move allows one shot, so the second bubble goes, unless a booster is in the hand.
    if (StepsCount() == 1 && isFromNextBubble && !BoosterInHand()) {
        SetImageActive(1, false);
        if (VisibleElements.size() > 1) VisibleElements.erase(VisibleElements.begin() + 1);
    }
    // Runs after the trimming and before the event, so that listeners get a refilled hand rather
    // than an empty one.
    RefillDryHand();
    if (!(FC->gun && FC->gun->isCompleteTarget)) OnShootableSpritesChange.Raise(VisibleElements);
}

void GunController::RefillDryHand() {
    // Acts only on an empty hand with moves left. It draws two bubbles, or one on the last move,
    // without checking the field's colours, because an empty hand may mean the field has none to
    // offer.
    if (!VisibleElements.empty() || StepsCount() <= 0) return;
    if (shootQueue.empty()) FillGun();
    for (int draw = 0; draw < (StepsCount() > 1 ? 2 : 1) && !shootQueue.empty(); ++draw) {
        const auto pick = shootQueue.begin() + RandomIndex(shootQueue.size());
        // The shared pointer is copied into the hand before the bag lets go of it, which keeps the
        // bubble alive.
        VisibleElements.push_back(*pick);
        shootQueue.erase(pick);
    }
    if (!VisibleElements.empty()) currentItem = VisibleElements.front();
}

void GunController::FillGun() {
    const std::vector<int>& colors = FC->LevelSettings.allowedColors;
    // A level without colours leaves the bag empty, and the refill then stops without drawing.
    if (colors.empty()) return;
    for (int i = 0; i < 100; ++i) shootQueue.push_back(NewBubble(colors[RandomIndex(colors.size())]));
}

void GunController::FillShootingQueue() {
    // Only an empty bag is filled, with two of each available colour: three colours give six
    // bubbles, in colour order rather than shuffled.
    if (!shootQueue.empty()) return;
    for (int color : avaliableColors)
        for (int copy = 0; copy < 2; ++copy) shootQueue.push_back(NewBubble(color));
}

void GunController::NextBubble() {
    if (tween) tween.Kill();
    if (!HandImages().empty() && HandImages()[0]) {
        Engine::Transform& front = HandImages()[0]->transform();
        const Vector3 p = front.localPosition();
        // Killing the tween may leave the front image partway, so its height is put back to startY
        // before the image is used again.
        front.SetLocalPosition({p.x, startY, p.z});
    }
    FC->GetUpdatedColors(avaliableColors);
    if (isCompleteTarget) return;
    FieldController::RequestSound("Barrel");
    // A HUD booster leaves without spending a move or drawing a bubble, and the items behind it
    // move up. The images shown are then adjusted to the number that remains.
    if (!VisibleElements.empty() && IsHudBooster(VisibleElements.front()->UISpriteName())) {
        VisibleElements.erase(VisibleElements.begin());
        if (VisibleElements.size() == 2) {
            SetImageActive(2, false);
            SetImageActive(0, true);
            if (shootableImages.size() > 1 && shootableImages[1])
                shootableImages[1]->transform().SetPosition(AnchorPosition("Pos2"));
        } else if (VisibleElements.size() == 3 || VisibleElements.size() == 1) {
            SetImageActive(0, true);
        }
    } else {
        SetStepsCount(StepsCount() - 1);
        if (!VisibleElements.empty()) VisibleElements.erase(VisibleElements.begin());
        // Empty entries would count towards the hand's size and be dereferenced as the front
        // below.
        std::erase(VisibleElements, nullptr);
        // The hand holds three with a booster and two without, but no more than the moves left.
        // With one move left the target is 1 and nothing is drawn. The limit of two draws ends the
        // loop even if a draw adds nothing.
        const int target = std::min(BoosterInHand() ? 3 : 2, StepsCount());
        // The field's colours were read above.
        for (int draw = 0; target > 1 && draw < 2 && static_cast<int>(VisibleElements.size()) < target;
             ++draw)
            TakeItemToVisible();
        switch (VisibleElements.size()) {
            case 0:
                // No colour left on the field: with moves left the refresh refills the hand from the level's
                // colours instead of leaving the gun dry.
                if (StepsCount() <= 0) return;
                SetImageActive(0, true);
                break;
            case 1:
                // A booster left alone after the last move gets one move back so that it can be
                // fired: the count goes from 0 to 1, and the check below shows its image again.
                if (StepsCount() == 0 && VisibleElements.front()->isBooster())
                    SetStepsCount(StepsCount() + 1);
                if (StepsCount() > 0) SetImageActive(0, true);
                break;
            case 2:
                // The two animated changes refresh the sprites themselves, so they return instead
                // of reaching the refresh at the end.
                ChangeAfterShootTwo();
                return;
            default:
                if (VisibleElements.size() == 3) ChangeAfterShootThree();
                return;
        }
    }
    UpdateCurrentUISprite(true);
}

void GunController::ChangeAfterShootTwo() {
    // The images swap at once, so index 1 below is the one just fired. The holders swap only after
    // their tweens have been started by the old indexes: the fired holder reappears in the box and
    // hops to second place while the next one moves to the front.
    SwapFirstTwo(HandImages());
    if (!HandImages().empty()) shotBubble = HandImages()[0];
    if (shootableImages.size() >= 2 && shootableImages[0] && shootableImages[1]) {
        Engine::Transform& fired = shootableImages[0]->transform();
        Engine::Transform& next = shootableImages[1]->transform();
        fired.SetPosition(AnchorPosition("PosInBox"));
        SetImageActive(1, true);
        Engine::Tweens::Move(next, AnchorPosition("Pos1"), kMoveSeconds);
        Engine::Tweens::Jump(fired, AnchorPosition("Pos2"), 0.5f, 1, kMoveSeconds);
        Engine::Tweens::Scale(fired, 1.0f, kMoveSeconds);
        Engine::Tweens::Scale(next, kInHandScale, kMoveSeconds);
    }
    SwapFirstTwo(shootableImages);
    UpdateCurrentUISprite(true);
}

void GunController::ChangeAfterShootThree() {
    RotateLeft(HandImages());
    if (!HandImages().empty()) shotBubble = HandImages()[0];
    UpdateCurrentUISprite(true);
    if (shootableImages.size() >= 3 && shootableImages[0] && shootableImages[1] && shootableImages[2]) {
        Engine::Transform& fired = shootableImages[0]->transform();
        fired.SetPosition(AnchorPosition("PosInBox"));
        SetImageActive(2, true);
        Engine::Tweens::Move(shootableImages[1]->transform(), AnchorPosition("Pos1"), kMoveSeconds);
        Engine::Tweens::Move(shootableImages[2]->transform(), AnchorPosition("Pos2Left"), kMoveSeconds);
        Engine::Tweens::Jump(fired, AnchorPosition("Pos3"), 0.5f, 1, kMoveSeconds);
        Engine::Tweens::Scale(fired, 1.0f, kMoveSeconds);
        Engine::Tweens::Scale(shootableImages[1]->transform(), kInHandScale, kMoveSeconds);
    }
    if (swapWait) StopRoutine(swapWait);
    // Unlike the images, the holders turn only after 0.3 seconds, once the 0.2 second tweens are
    // over. Until then swapWait runs, and a bought booster waits for it.
    swapWait = StartRoutine(SwapWait(kSwapSeconds, [this] {
        RotateLeft(shootableImages);
        ParkMarker();
    }));
}

void GunController::SwitchBubble() {
    isBeBooster = false;
    const bool frontIsHudBooster =
        !VisibleElements.empty() && IsHudBooster(VisibleElements.front()->UISpriteName());
    // Normally the field must be ready and no HUD booster may be in front. An active tutorial also
    // allows the swap while the field is not ready.
    const bool allowed =
        (FC->isFieldReady() && !frontIsHudBooster) || (TutorialActive() && !FC->isFieldReady());
    if (!allowed || VisibleElements.size() < 2) return;
    // Both animations release this hold in their completion, so a new way out after this line has
    // to release it as well.
    FC->Hold("swap");
    // The items turn now and the images when the animation ends: red, blue, green becomes blue,
    // green, red, with blue the next shot.
    RotateLeft(VisibleElements);
    FieldController::RequestSound("Switch");
    if (barreAniml) barreAniml->Play("CanvasBS_GetBubble");
    if (VisibleElements.size() == 2)
        ChangeTwoBubbles();
    else
        ChangeThreeBubbles();
}

void GunController::ChangeTwoBubbles() {
    // Missing holders only skip the movement. The wait below still starts, so the lists turn and
    // the hold is released either way.
    if (shootableImages.size() >= 2 && shootableImages[0] && shootableImages[1]) {
        Engine::Tweens::Path(shootableImages[0]->transform(),
                             {AnchorPosition("Curve2Right"), AnchorPosition("Pos2")}, kSwapSeconds);
        Engine::Tweens::Path(shootableImages[1]->transform(),
                             {AnchorPosition("Curve2Left"), AnchorPosition("Pos1")}, kSwapSeconds);
        Engine::Tweens::Scale(shootableImages[0]->transform(), 1.0f, kSwapSeconds);
        Engine::Tweens::Scale(shootableImages[1]->transform(), kInHandScale, kSwapSeconds);
    }
    if (swapWait) StopRoutine(swapWait);
    swapWait = StartRoutine(SwapWait(kSwapSeconds, [this] {
        SwapFirstTwo(HandImages());
        SwapFirstTwo(shootableImages);
        if (!HandImages().empty()) shotBubble = HandImages()[0];
        // The refresh gets false because a swap only reorders: no bubble is replaced or dropped,
        // even on the last move.
        UpdateCurrentUISprite(false);
        ParkMarker();
        FC->Release("swap");
    }));
}

void GunController::ChangeThreeBubbles() {
    if (shootableImages.size() >= 3 && shootableImages[0] && shootableImages[1] && shootableImages[2]) {
        // Each holder flies to the place it will have after a left turn: 0 to the back, 1 to the
        // front, 2 to the middle. These targets must match the RotateLeft calls in the completion.
        Engine::Tweens::Path(shootableImages[0]->transform(),
                             {AnchorPosition("Curve3RightTop"), AnchorPosition("Pos3")}, kSwapSeconds);
        Engine::Tweens::Path(shootableImages[1]->transform(),
                             {AnchorPosition("Curve3LeftTop"), AnchorPosition("Pos1")}, kSwapSeconds);
        Engine::Tweens::Path(shootableImages[2]->transform(),
                             {AnchorPosition("Curve3Down"), AnchorPosition("Pos2Left")}, kSwapSeconds);
        Engine::Tweens::Scale(shootableImages[0]->transform(), 1.0f, kSwapSeconds);
        Engine::Tweens::Scale(shootableImages[1]->transform(), kInHandScale, kSwapSeconds);
    }
    if (swapWait) StopRoutine(swapWait);
    swapWait = StartRoutine(SwapWait(kSwapSeconds, [this] {
        RotateLeft(HandImages());
        RotateLeft(shootableImages);
        if (!HandImages().empty()) shotBubble = HandImages()[0];
        UpdateCurrentUISprite(false);
        ParkMarker();
        FC->Release("swap");
    }));
}

// The callback is taken by value, so it lives in the routine until the wait ends.
Engine::Routine GunController::SwapWait(float time, std::function<void()> onComplete) {
    co_await Engine::WaitForSeconds(time);
    if (onComplete) onComplete();
}

void GunController::Update() {
    if (isInitialized) ProcessUserInput();
}

void GunController::OnDisable() {
    // The marker belongs to the field, so disabling the gun would not move it off the board by
    // itself.
    ParkMarker();
}
