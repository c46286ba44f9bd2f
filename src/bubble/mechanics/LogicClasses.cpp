#include "bubble/mechanics/BanditBubbles.h"
#include "bubble/mechanics/MechanicBase.h"
#include "bubble/mechanics/RegularBubbles.h"
#include "engine/ClassRegistry.h"

namespace Bubble::Mechanics::Logic {

void RegisterLogicClasses() {
    using Registry = Engine::ClassRegistry<IMechanic, const Engine::Json&>;
    Registry::Register("Bubble.Mechanics.Logic.RegularBubbles", RegularBubbles::FromData);
    Registry::Register("Bubble.Mechanics.Logic.BanditBubbles", BanditBubbles::FromData);
}

}  // namespace Bubble::Mechanics::Logic
