#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bubble/field/IShootable.h"
#include "bubble/field/ItemPosition.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animation;
class Camera;
class LineRenderer;
class SpriteRenderer;
}  // namespace Engine
class DragAndDropTest;
class FieldController;
class IBooster;
class GunHud;

// The shooter at the bottom of the level: the moves, the queue of coming bubbles (a fixed start queue, then
// a shuffled bag), the hand of two or three shootables with its animations, and the aim with up to two wall
// bounces that picks the landing cell.
class GunController : public Engine::Component {
public:
    using Shootable = std::shared_ptr<IShootable>;
    using Hand = std::vector<Shootable>;

    // The scale of the front of the hand.
    static constexpr float kInHandScale = 1.15f;
    // The boosters of the HUD's buttons; the totem's booster is told apart from them by its name.
    static bool IsHudBooster(const std::string& sprite);
    // The level HUD, through the level run of the level field, when the level has one.
    static GunHud* Hud();

    // Moves left; setting raises OnStepsCountChanged and, at 0, hides the front image while the level waits
    // for its out-of-moves answer.
    int StepsCount() const { return _stepsCount; }
    void SetStepsCount(int value);

    void Init(FieldController& field);
    void InitShootQueue();
    // Draws one shootable into the hand, from the field's colours as they stand.
    void GetItemToVisible();
    void UpdateCurrentUISprite(bool isFromNextBubble);
    // Turns every hand image back to no rotation.
    void ResetHandRotation();
    // A booster is among the visible elements.
    bool BoosterInHand() const;
    // A hand left empty with moves left draws one or two bubbles of the level's colours.
    void RefillDryHand();
    // 100 random bubbles of the level's colours into the bag.
    void FillGun();
    // Two bubbles of each available colour when the bag is empty.
    void FillShootingQueue();
    // After a shot or a cancelled booster.
    void NextBubble();
    void ChangeAfterShootTwo();
    void ChangeAfterShootThree();
    // The player's swap of the hand.
    void SwitchBubble();
    void ChangeTwoBubbles();
    void ChangeThreeBubbles();
    Engine::Routine SwapWait(float time, std::function<void()> onComplete);

    // Aiming.
    void ProcessUserInput();
    void AIM(Engine::Vector2 worldPoint);
    std::optional<ItemPosition> GetTarget(Engine::Vector2 startPoint2D, Engine::Vector2 direction,
                                          float aimAngle);
    // The candidate slot pulled back into its line, or none when it is taken.
    std::optional<ItemPosition> AdjustCandidate(ItemPosition candidate) const;
    void ResetAIM();
    void RegularInput();
    void BoosterInput();

    // Boosters entering the hand: from a HUD button (false, true), from the totem (false, false) or, when a
    // tap fills the totem on the last move, (true, false).
    void AddBoosterToVisible(Shootable booster, bool isRemove, bool isSpecialBooster);
    // Starts the arrival animation for a hand of that many elements; other counts start nothing.
    void AddBoosterToHand(int visibleCount);
    Engine::Routine AddNQToHandOne(std::function<void()> onComplete);
    Engine::Routine AddNQToHandTwo(std::function<void()> onComplete);
    Engine::Routine AddNQToHandThree(std::function<void()> onComplete);
    // The totem booster of bought extra moves, put in front of the refilled hand of two bubbles; a purchase
    // that lands while a shot flies waits until the shot has landed and the hand has moved on.
    void AddBoosterAfterPurchase(Shootable booster);
    Engine::Routine AddNQToHandAfterPurchase(std::function<void()> onComplete);
    // Ends the hand's animations of a level attempt: the gun's routines and the tweens of its images stop,
    // the totem image rests hidden at its anchor.
    void StopHandAnimations();

    Engine::Event<> OnOutOfSteps;
    Engine::Event<const Hand&> OnShootableSpritesChange;
    Engine::Event<int> OnStepsCountChanged;

    bool isCompleteTarget = false;
    bool isBeBooster = false;
    bool isCharge = false;
    bool isSpecialBooster = false;
    bool isBoosterFlyed = false;
    bool isInitialized = false;

    // Scene: the hand's display, whose three images the gun moves and reorders (index 0 shows the front), the
    // places of those images (same order) and the named anchor points of the hand.
    Engine::Ref<DragAndDropTest> dragAndDrop;
    // The display's images; none without a display.
    std::vector<Engine::Ref<Engine::GameObject>>& HandImages();
    std::vector<Engine::Ref<Engine::GameObject>> shootableImages;
    std::vector<Engine::Ref<Engine::GameObject>> ballPositions;
    // World position of the entry of ballPositions of that name; the origin without one.
    Engine::Vector3 AnchorPosition(std::string_view name) const;
    Engine::Ref<Engine::GameObject> shotBubble;
    Engine::Ref<Engine::Animation> barreAniml;
    // The leaves in front of the gun, shaken by a booster's blast.
    Engine::Ref<Engine::Animation> frontLeeves;
    Engine::Ref<Engine::SpriteRenderer> SR;
    Engine::Ref<Engine::GameObject> particles;
    // The totem booster's image that flies into the gun from "PosTotem", and its optional particles.
    Engine::Ref<Engine::GameObject> shotTotem;
    Engine::Ref<Engine::GameObject> totemParticles;
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::LineRenderer> LR;
    // The aim line's colour by the front's colour; entry 0 for boosters and uncoloured bubbles.
    std::vector<Engine::Color> aimColors;

    FieldController* FC = nullptr;
    Shootable currentItem;
    // Colours still on the field; replaced, never changed in place.
    std::vector<int> avaliableColors;
    std::vector<int> gunQueueColors;
    std::vector<Shootable> startShootQueue;
    std::vector<Shootable> shootQueue;
    Hand VisibleElements;
    std::vector<Shootable> items;
    int resetCount = 0;
    Engine::RoutineHandle swapWait;
    float startY = 87.5f;
    Engine::Tween tween;

    // Aim state.
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Vector3> ShootPositions;
    Engine::Vector2 pos2D;
    bool isAIMing = false;
    bool isFueEctive = false;
    bool isShoot = false;
    Engine::RaycastHit2D _hit;
    std::optional<ItemPosition> targetItemPos;
    std::optional<ItemPosition> HITPos;
    Engine::Vector2 targetVector{0, 1};
    Engine::Vector2 posVector;
    float angle = 0;
    float sign = 1;
    int lastLine = -1;
    int lastRow = -1;
    bool isRico = false;
    bool isHeroHiding = false;
    bool isAimedAtBoss = false;
    bool isDouble = false;
    bool isNoTarget = false;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // GetItemToVisible by the colours last read from the field.
    void TakeItemToVisible();
    std::shared_ptr<IShootable> NewBubble(int color) const;
    static int ColorOf(const Shootable& item);
    bool IsAvailable(int color) const;
    IBooster* FrontBooster() const;
    Engine::GameObject* Anchor(std::string_view name) const;
    void SetImageActive(int index, bool active);
    void ResetImageRotation(int index);
    void ParkMarker();
    void MarkerTo(const ItemPosition& cell);
    void NoTarget();
    void HudCharacters();
    void HudCharactersOut();
    static bool TutorialActive();
    // A random index of the list in [0, count - 1].
    static int RandomIndex(std::size_t count);
    // The address of the cell whose object (or one of its children) the ray struck.
    std::optional<ItemPosition> StruckCell(const Engine::RaycastHit2D& hit) const;
    Engine::Vector2 ScreenToWorld(Engine::Vector2 screen) const;
    void RecordPath(Engine::Vector2 point, bool inLine);
    // The totem image and its particles shown, or hidden with the image back at "PosTotem".
    void ShowTotem(bool show);
    // What every arrival completion ends with: the field ready when it has finished its move, no charging.
    void ArrivalDone();
    // A shot flies or a hand animation is still to reorder the images.
    bool HandSettling() const;
    Engine::Routine AfterHandSettles(Shootable booster);
    // Hand positions 0 and 1 move out to "Pos2Left" and "Pos3", position 2 comes in at "Pos1"; the image
    // lists turn a, b, c -> c, a, b once they are there.
    void MakeRoomInFront();
    void TurnImagesToNewFront();

    int _stepsCount = 0;
};
