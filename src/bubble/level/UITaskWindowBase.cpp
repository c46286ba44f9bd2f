/*
 * Fills the goal text, goal picture and difficulty banner that the windows before a level share.
 * LoadTask has to run first, because ShowTask reads the taskObject it leaves and returns false
 * when there is none. The widgets are optional: a null reference is skipped.
 */
#include "bubble/level/UITaskWindowBase.h"

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/localization/Language.h"
#include "engine/Log.h"

namespace {

constexpr const char* kSheet = "UI";

const char* GoalKey(Bubble::Target::TargetType type) {
    switch (type) {
        case Bubble::Target::TargetType::DestroyAllBubbles:
            return "TargetType.DestroyAllBubbles";
        case Bubble::Target::TargetType::Turtles:
            return "TargetType.Turtles";
        case Bubble::Target::TargetType::Kite:
            return "TargetType.Kite";
        case Bubble::Target::TargetType::Bandit:
            return "TargetType.BossFight";
    }
    return nullptr;
}

}  // namespace

void UITaskWindowBase::LoadTask(const std::string& folder, const std::string& name) {
    AssetBundlesLoader* loader = Core::HasInstance() ? Core::Instance()->AssetBundlesLoader() : nullptr;
    taskObject = loader ? loader->GetTaskAsset(folder, name) : nullptr;
    if (taskObject) return;
    Engine::Debug::LogError("[ERROR] " + nameID + " >> no level task " + folder + "/" + name +
                            ": no goal shown");
    // With no task the text is emptied and the picture and banner are hidden. ShowTask then
    // returns before touching them, so they stay that way.
    if (taskDescription) taskDescription->SetText("");
    if (_targetImage) _targetImage->gameObject().SetActive(false);
    if (_hardText) _hardText->gameObject().SetActive(false);
}

void UITaskWindowBase::SetConfetti() {
    if (_confettiTargetImage) _confettiTargetImage->SetSprite(_confettiSpriteName);
}

bool UITaskWindowBase::ShowTask(bool banditPicture) {
    if (!taskObject) return false;
    // The banner is settled before the goal type is looked at, so it follows isHard even when the
    // type turns out to be no goal.
    if (_hardText) {
        if (taskObject->isHard == 2 || taskObject->isHard == 1) {
            _hardText->gameObject().SetActive(true);
            _hardText->SetText(Language::Get(taskObject->isHard == 2 ? "TasksForLevelPopup.Banner.MegaHard"
                                                                     : "TasksForLevelPopup.Banner.Hard",
                                             kSheet));
        } else if (taskObject->isHard == 0) {
            _hardText->gameObject().SetActive(false);
        }
    }
    const Bubble::Target::TargetType type = taskObject->type;
    const int index = static_cast<int>(type);
    // The range test also protects the index into the four sprite names below. An index of 4 gives
    // no key, and the method ends before the picture or the text is touched.
    const char* key = index >= 0 && index < 4 ? GoalKey(type) : nullptr;
    if (!key) {
        Engine::Debug::LogError("[ERROR] " + nameID + " >> goal type " + std::to_string(index) +
                                " of level task " + std::to_string(taskObject->levelID) + " is no goal");
        return false;
    }
    // For a bandit goal without banditPicture the image is left as it was, neither hidden nor
    // given a sprite, while the text is still set.
    if ((type != Bubble::Target::TargetType::Bandit || banditPicture) && _targetImage) {
        _targetImage->gameObject().SetActive(true);
        _targetImage->SetSprite(_targetSpritesNames[static_cast<std::size_t>(index)]);
    }
    if (taskDescription) taskDescription->SetText(Language::Get(key, kSheet));
    return true;
}
