#include "analytics/devtodev/TutorialNative_Event.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

void TutorialNative_Event::Send(int) {}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
