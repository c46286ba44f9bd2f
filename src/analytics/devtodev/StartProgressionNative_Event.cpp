/*
 * Opens a level's progression in the SDK and logs it; the id should match the LevelId that
 * EndProgressionNative_Event later sends.
 */
#include "analytics/devtodev/StartProgressionNative_Event.h"

#include "engine/Log.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void StartProgressionNative_Event::Send(const std::string& levelId) {
    Platform::GameAnalyticsSdk().StartProgressionEvent(levelId, {});
    Engine::Debug::Log("[x] ANALYTICS (DevToDev) >> StartProgressionNative_Event >> | levelId = " + levelId);
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
