#include "core/GameController.h"

#include "core/Core.h"
#include "core/player_data/StorageController.h"

namespace {
constexpr int kHeartsCap = 5;
}

GameController::GameController() : _storageController(Core::Instance()->StorageController()) {}

int GameController::GetHearts() const {
    return _storageController->Progress()->Hearts;
}

void GameController::AddHearts(int count) {
    ProgressData* progress = _storageController->Progress();
    if (progress->Hearts + count > kHeartsCap) count = kHeartsCap - progress->Hearts;
    if (count <= 0) return;
    progress->Hearts += count;
    _storageController->SaveAll();
}

void GameController::RemoveOneHeart() {
    ProgressData* progress = _storageController->Progress();
    if (progress->Hearts <= 0) return;
    --progress->Hearts;
    _storageController->SaveAll();
}

bool GameController::TrySubstractHeart() {
    ProgressData* progress = _storageController->Progress();
    if (!progress->dayBonus_IsEndlessHearts) {
        if (progress->Hearts <= 0) return false;
        RemoveOneHeart();
    }
    progress->WinningStreak = 0;
    ++progress->LosingStreak;
    return true;
}

void GameController::UpdateHearts() {}

Engine::Routine GameController::Update() {
    while (true) {
        if (_storageController->Progress()) UpdateHearts();
        co_await Engine::EndOfFrame();
    }
}

void GameController::InitABTesting() {}
