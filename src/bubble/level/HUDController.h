#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "bubble/field/GunHud.h"
#include "core/helpers/MonoSingleton.h"
#include "core/model/BoosterType.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "ui/PopupCallbackParameters.h"
#include "ui/PopupsDatabase.h"
#include "ui/UIBaseWindow.h"
#include "ui/UITweenMoveAnimation.h"
#include "ui/WindowHost.h"

class FieldController;
class UIBoosterElement;
class UICurencysHeader;
class UILevelProgressPanel;
class UIPackBankPopup;
class TotemLogic;

// The level scene's window manager and HUD: the level windows by exact class from the HUD's own templates,
// the back key's close of the open ones, the pause button, the top panel and header slides, and the four
// characters with their animation waits and the pig's scenes.
class HUDController : public MonoSingleton<HUDController>, public GunHud {
public:
    static constexpr const char* kClassName = "HUDController";
    static constexpr float defaultAspect = 0.75f;
    // The pig's idle between its appear and hide.
    static constexpr float kPigIdleSeconds = 1;

    // The level start of the HUD, at every level entry: the bank popup hidden and a new registry of the
    // windows on the HUD's active children, each hidden (a second window of one class is logged and left
    // out).
    void StartGame();

    // The level window of class T; on first request made from the HUD's template of exactly class T, with
    // its particles scaled by the interface camera's aspect / 0.75. Null, logged as a content fault, when
    // the HUD has no such template. DestroyWindow unregisters it and destroys its object.
    template <class T>
    T* GetWindow() {
        return static_cast<T*>(GetWindow(typeid(T)));
    }
    UIBaseWindow* GetWindow(std::type_index windowClass);
    template <class T>
    void DestroyWindow() {
        _dict.Destroy(typeid(T));
    }
    // The back key: each registered window that is open and visible closes as by its close button.
    void CloseAllOpenedWindow();

    // The top panel's and the currency header's slides in (true) or out.
    void ShowTopPanel(bool IsShow) { Slide(UserPanelTrans.Get(), IsShow); }
    // The header's values are rewritten first.
    void ShowHeader(bool isShow);
    // Opens the pause window and pauses the level, unless the level was started directly, the field is not
    // ready, the player aims or the goal is reached.
    void OnPauseButtonClick();

    // The level progress panel at 0.3 opacity (true) or full (false).
    void SetHalphAlpha(bool isHide) override;
    // Plays an animation of the hero (the bandit) on track 0.
    void PlayHero(const std::string& animation, bool loop) override { Play(Zodev.Get(), animation, loop); }
    void PlayBandit(const std::string& animation, bool loop) override { Play(Bandit.Get(), animation, loop); }
    // The kite shown playing its flight once, or hidden.
    void ShowKite(bool show);
    // OnComplete runs once the named animation of the hero (bandit, pig) has had time to play once. A new
    // request for the same character replaces the pending one, whose callback is then never called; an
    // animation the skeleton lacks is logged and calls back at once.
    void EndOfCharacterAnimation(const std::string& animName, std::function<void()> OnComplete) override;
    void EndOfBanditAnimation(const std::string& animName, std::function<void()> OnComplete) override;
    void EndOfPigAnimation(const std::string& animName, std::function<void()> OnComplete);
    // The hero plays the animation once, then loops "Idle" again.
    void PlayHeroOnce(const std::string& animation);
    // The cheer: the hero's "Successful Match_" 1 to 3 while the goal is open, the bandit's anger on a bandit
    // goal.
    void CheerHud(const FieldController& field);
    // The HUD follows the field's waves: the hero's "Excitement" for a shot that touched none of its colour
    // and the cheer of a large chain, neither once the goal is reached (the hero's "Win" wait carries the win
    // on); the totem takes each wave's bubbles; the bottom line follows the kite and the kite flies off a met
    // kite goal. Once per field.
    void ListenTo(FieldController& field);
    // The pig's warning scene, and its cheering one unless the pig is shown already.
    void ShowAchtungPig();
    void ShowHappyPig();

    // The booster buttons: NorvanesBolt, DragonsBreath and WindFlow.
    void BuyBoostA();
    void BuyBoostB();
    void BuyBoostC();
    // A press arms an owned booster (or the level's free one) into the gun, or offers three for coins;
    // ignored while aiming, while the field is busy and without moves.
    void OnBoosterButtonClick(BoosterType type);
    // Disarms the booster: nothing is spent. While the player aims the booster stays for the shot.
    void CancelUseBooster();
    // A booster armed here starts its flight: the buttons come back; then the use is counted and the booster
    // spent (the level's free one excepted).
    void ShotBooster();
    // ShotBooster, while the cancel button is shown.
    void BoosterLeftHand() override;
    void CheckBoostersUsedInGame();
    void RemoveBoosterAfterShotIsCompleted();
    void ProductMovementAnalytics_BoosterSpent(BoosterType type, int amount);
    void UpdateBoosters();
    // A finished guided tutorial arms the free booster of its level.
    void AddBoosterToTutorial();

    // Seconds without a booster action before the buttons glow.
    static constexpr int kGlowSeconds = 15;

    std::vector<Engine::Ref<UIBoosterElement>> boosters;
    bool isBusterInUse = false;
    BoosterType currentType = BoosterType::NorvanesBolt;
    Engine::RoutineHandle waitForHighlight;
    int secondsCount = kGlowSeconds;
    int etalonSeconds = kGlowSeconds;
    Engine::Ref<UIPackBankPopup> bankPopup;
    Engine::Ref<UICurencysHeader> header;
    // The moves and goal panel; its coinsCount is the win's coin total.
    Engine::Ref<UILevelProgressPanel> progressPanel;
    PopupsDatabase popups;
    // Where the level windows are made: the HUD's canvas, which takes the taps (the HUD's own object without
    // one).
    Engine::Ref<Engine::GameObject> windowsRoot;
    // The charge meter; none on a HUD built without it.
    Engine::Ref<TotemLogic> totem;
    Engine::Ref<UITweenMoveAnimation> UserPanelTrans;
    Engine::Ref<UITweenMoveAnimation> headerAnim;
    Engine::Ref<Engine::SkeletonAnimation> Zodev;
    Engine::Ref<Engine::SkeletonAnimation> Bandit;
    Engine::Ref<Engine::SkeletonAnimation> Kite;
    Engine::Ref<Engine::SkeletonAnimation> pigAchtung;
    // The cancel button of a booster in use.
    Engine::Ref<Engine::GameObject> cancelButton;
    Engine::Ref<Engine::GameObject> bottomLine;
    Engine::RoutineHandle waitForEndCharacterAnim;
    Engine::RoutineHandle waitForEndBanditAnim;
    Engine::RoutineHandle waitForEndPigAnim;

protected:
    // Listens to the field of the scene, when there is one already.
    void Awake() override;
    // The level start of the scene's first level.
    void Start() override;

private:
    static void Slide(UITweenMoveAnimation* panel, bool show);
    static void Play(Engine::SkeletonAnimation* character, const std::string& animation, bool loop);
    void WaitForAnimation(Engine::SkeletonAnimation* character, Engine::RoutineHandle& wait,
                          const std::string& animName, std::function<void()> OnComplete);
    void PigScene(const char* appear, const char* idle, const char* hide);
    void GetBooster(BoosterType type);
    void OnBuyBoosterResult(const PopupCallbackParameters& result);
    // Into the gun's hand, the buttons hidden for the cancel button; nothing when the booster cannot be made.
    void ArmBooster(BoosterType type);
    void ShowBoosterButtons(bool show);
    // The glow timer: "restart" starts it anew, "stop" only stops it.
    void RestartHighlight();
    void StopHighlight();
    Engine::Routine WaitForHigfhlight();
    void StartHighliteBoosters();

    WindowHost _dict;
    Engine::Ref<FieldController> listenedField_;
};
