#include "bubble/mechanics/BanditBubbles.h"

namespace Bubble::Mechanics::Logic {

std::shared_ptr<IMechanic> BanditBubbles::FromData(const Engine::Json& data) {
    const Engine::JsonNode node(data);
    return std::make_shared<BanditBubbles>(node["color"].AsInt(), node["group"].AsInt());
}

}  // namespace Bubble::Mechanics::Logic
