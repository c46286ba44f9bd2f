#include "bubble/level/SessionAssistant.h"

#include "bubble/field/DragAndDropTest.h"
#include "bubble/field/FieldController.h"
#include "bubble/field/GunController.h"
#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/interfaces/ISceneLoader.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace {

constexpr double kStartDelay = 1.0;

}  // namespace

void SessionAssistant::Init(int trick, int lvlNum, int gunDif, bool isDirectStart, bool isAdvancedLevel,
                            AdvancedType kind) {
    idOfTrick = trick;
    gunDifficulty = gunDif;
    type = kind;
    levelNumber = lvlNum;
    isAdvancedLevels = isAdvancedLevel;
    IsDirectStart = isDirectStart;
    FC = FieldController::Instance();
    if (FC && FC->gun) SubscribeGun(*FC->gun);
    if (_wait.IsRunning()) StopRoutine(_wait);
    _wait = StartRoutine(Wait());
}

Engine::Routine SessionAssistant::Wait() {
    if (IsDirectStart) {
        co_await Engine::NextFrame();
    } else {
        if (Core::HasInstance())
            if (ISceneLoader* loader = Core::Instance()->Service<ISceneLoader>())
                loader->CloseLoadingWindow(true);
        co_await Engine::WaitForSeconds(kStartDelay);
    }
    StartSession();
}

void SessionAssistant::StartSession() {
    if (!FC) {
        Engine::Debug::LogError("[x] SessionAssistant >> StartSession(): the level scene has no field");
        return;
    }
    FC->Init(
        idOfTrick, levelNumber, [this] { StartRoutine(ReadyAfterInitialMove()); }, isAdvancedLevels, type,
        gunDifficulty);
    if (FC->loadResult == LevelLoadResult::LoadFailed) {
        AbortStart();
        return;
    }
    BindDisplay();
}

void SessionAssistant::AbortStart() {
    Engine::Debug::LogError("[x] SessionAssistant >> StartSession(): level " + std::to_string(levelNumber) +
                            " could not be built; back to the island");
    if (Core::HasInstance())
        if (ISceneLoader* loader = Core::Instance()->Service<ISceneLoader>()) loader->Load_Locations();
}

void SessionAssistant::RetrySession() {
    if (!FC) {
        Engine::Debug::LogError("[x] SessionAssistant >> RetrySession(): the level scene has no field");
        return;
    }
    FC->isFieldReady = false;
    if (FC->gun && FC->gun->shotBubble) FC->gun->shotBubble->SetActive(true);
    FC->Restart(
        [this] {
            isOutOfMoves = false;
            BindDisplay();
        },
        true);
}

void SessionAssistant::BindDisplay() {
    GunController* gun = FC ? FC->gun.Get() : nullptr;
    if (gun && gun->dragAndDrop) gun->dragAndDrop->Init(*gun);
}

Engine::Routine SessionAssistant::ReadyAfterInitialMove() {
    co_await Engine::NextFrame();
    co_await Engine::WaitUntil([this] { return !FC || (FC->isFieldUpdated && !FC->moveTween.IsPlaying()); });
    if (!FC || isOutOfMoves) co_return;
    FC->isFieldReady = true;
}

void SessionAssistant::PlaySound(const std::string& name, float volumeScale) {
    if (name == "LightMegicBubble") {
        if (soundsCount >= kLightMagicSoundsPerMove) return;
        ++soundsCount;
        volumeScale = 1;
    }
    sounds.Record({name, volumeScale});
}

void SessionAssistant::PlayLoopSound(const std::string& name) {
    if (Core::HasInstance() && AudioManager::HasInstance() && !AudioManager::Instance()->IsSoundOn()) return;
    if (!loopSource) return;
    loopSource->SetClip(Engine::AudioClip::Find(name));
    loopSource->Play();
}

void SessionAssistant::StopLoopSound() {
    if (loopSource) loopSource->Stop();
}

void SessionAssistant::SubscribeGun(GunController& gun) {
    if (subscribedGun_.Get() == &gun) return;
    subscribedGun_ = &gun;
    gun.OnOutOfSteps.Subscribe([self = Engine::Ref<SessionAssistant>(this)] {
        if (self) self->OutOfMoves();
    });
}

void SessionAssistant::PauseSession(bool isFromFUE) {
    if (!FC) return;
    FC->isFieldReady = false;
    if (!isFromFUE && FC->gun) FC->gun->gameObject().SetActive(false);
}

void SessionAssistant::ContinueSession() {
    isOutOfMoves = false;
    if (!FC) return;
    FC->isFieldReady = true;
    Continue();
}

void SessionAssistant::Continue() {
    if (FC && FC->gun) FC->gun->gameObject().SetActive(true);
}

void SessionAssistant::EndSession() {
    if (FC && FC->gun) FC->gun->gameObject().SetActive(false);
}

void SessionAssistant::OutOfMoves() {
    if (FC) FC->isFieldReady = false;
    isOutOfMoves = true;
}
