// Placeholder bodies so the interface links; replaced by the engine's own source.
#include "tutorial/legacy/FUEManager.h"

#include <stdexcept>

namespace FUE_OLD {
// Throws on each call, so no reference is returned and a caller can carry on only by catching
// std::runtime_error.
FUEManager& FUEManager::Instance() {
    throw std::runtime_error("no legacy tutorial engine yet");
}
// The listener is taken by value and destroyed on return, so nothing it captured is kept alive by
// this call.
void FUEManager::ListenToFUEStart(Listener) {}
void FUEManager::ListenToFUEEnd(Listener) {}
void FUEManager::ListenToFUESkipped(Listener) {}
void FUEManager::ListenToLastFUECompleted(Listener) {}
bool FUEManager::HasUnsavesTutorials() {
    return false;
}
void FUEManager::CheckSkippedTutorial() {}
void FUEManager::StartFUE(const std::string&, std::function<void()>) {}
void FUEManager::StartCoreFUE(int) {}
void FUEManager::StopFUE() {}
void FUEManager::SkipFUE() {}
void FUEManager::CompleteStep() {}
void FUEManager::ClickNextStep() {}
void FUEManager::ClickAnywhere() {}
void FUEManager::SaveAllCompletedTutotrials() {}
bool FUEManager::IsComplete(const std::string&) const {
    return false;
}
bool FUEManager::AllTutorialsCompleted() const {
    return false;
}
// Gives an empty optional whatever the key, so callers must test the result before reading a
// tutorial from it.
std::optional<TutorialData> FUEManager::LoadTutorialWithKey(const std::string&) const {
    return std::nullopt;
}
}  // namespace FUE_OLD
