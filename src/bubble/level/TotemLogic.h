#pragma once

#include "bubble/field/GunController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"

class BoostersController;

// The HUD's charge meter: bubbles brought down fill it, and so does a tap that trades the bubble in hand or
// a move for a quarter. A full charge gives the gun one move and a NorvanesPower ball. The charge is the fill
// image's material float "_Progress" (0 empty, 1 full) and lives nowhere else.
class TotemLogic : public Engine::Component {
public:
    static constexpr const char* kProgress = "_Progress";
    // Main levels below this one have no totem.
    static constexpr int kFirstLevel = 4;
    static constexpr float kClickProgress = 0.25f;
    static constexpr float kClickWait = 0.8f;
    // The energy's start, local to its parent, and its flight.
    static constexpr Engine::Vector3 kEnergyStart{-5, 180, 0};
    static constexpr float kEnergyFlight = 0.3f;
    static constexpr float kEnergyShown = 0.5f;

    // The level HUD's totem; none without a HUD or a totem on it.
    static TotemLogic* Current();

    // At every level start and retry: shown and emptied (unless a ball of bought moves is in the gun) on a
    // level with a capacity from main level 4 on (any level without Core); hidden otherwise, and also when
    // the fill image is missing. A tap's wait and energy of the previous attempt end here.
    void Init(GunController& gun, BoostersController& bc, int capacity);
    // Empties the charge; a ball that came with bought moves leaves it as it is, once.
    void ResetSlider();
    // The bubbles of a pop wave or a booster's blast.
    void SetSlider(int destroyedBubblesCount);
    void AddProgress(float progress, bool isClick);
    // The tap: a quarter charge for the bubble in hand (or the last move), unless something else is going on.
    void OnTotemClick();

    float Progress() const;

    Engine::Ref<Engine::ParticleSystem> particles;
    Engine::Ref<Engine::ParticleSystem> flyEnergy;
    // The fill image whose material holds the charge.
    Engine::Ref<Engine::UI::Image> totemSlider;
    Engine::Ref<GunController> _gun;
    BoostersController* _bc = nullptr;
    int _capacity = 0;
    bool isInited = false;
    // A NorvanesPower ball bought with extra moves is in the gun.
    bool isFormAdditionalSteps = false;
    // Where the tap's energy flies to.
    Engine::Ref<Engine::GameObject> pos;
    Engine::RoutineHandle flyEnergyCor;
    Engine::RoutineHandle wait;

private:
    void SetProgress(float value);
    // A NorvanesPower ball is among the gun's visible elements.
    bool BallWaits() const;
    bool BoosterInHand() const;
    // One move back and a NorvanesPower ball into the hand; the charge goes to 0.
    void GiveBall(bool isRemove);
    void RaiseOutOfSteps() const;
    void MakeFieldReady() const;
    // Adds to the charge, plays the particles and logs the charge.
    void Charge(float progress, const char* source);
    Engine::Routine WaitAfterClick();
    Engine::Routine FlyEnergy();
};
