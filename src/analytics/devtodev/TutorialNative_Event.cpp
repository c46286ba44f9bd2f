/*
 * Reports tutorial steps by number. Send takes a number directly, while Send_Start and Send_End
 * build a step name and look its number up in the tutorial settings; all of them end in SendEvent.
 */
#include "analytics/devtodev/TutorialNative_Event.h"

#include "core/content/ResourceManager.h"
#include "core/settings/TutorialSettings_SO.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void TutorialNative_Event::Send(int stepId) {
    SendEvent(stepId);
}

void TutorialNative_Event::Send_Start(const std::string& stepName) {
    // For the step "intro" the settings are asked for "intro_start". A name that is not found
    // still produces an event, carrying the unknown-step id.
    Send(Convert_StepString_To_StepInt(stepName + "_start"));
}

void TutorialNative_Event::Send_End(const std::string& stepName) {
    Send(Convert_StepString_To_StepInt(stepName + "_end"));
}

int TutorialNative_Event::Convert_StepString_To_StepInt(const std::string& stepName) {
    const auto settings = ResourceManager::GetTutorialSettings();
    return settings ? settings->Get_StepId(stepName) : TutorialSettings_SO::UNKNOWN_STEP_ID;
}

void TutorialNative_Event::SendEvent(int stepId) {
    Platform::GameAnalyticsSdk().Tutorial(stepId);
    Engine::Debug::Log("[x] ANALYTICS (DevToDev) >> TutorialNative_Event >> | tutorialStepId = " +
                       std::to_string(stepId));
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
