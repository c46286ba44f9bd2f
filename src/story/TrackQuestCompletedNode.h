#pragma once

#include <string_view>

#include "story/Node.h"

namespace Assets::Scripts::Cutscene {

// The closing marker of a quest's graph, queued detached by the runner; no work of its own.
class TrackQuestCompletedNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "TrackQuestCompletedNode";
    static constexpr NodeGroupAttribute Group{NodeGroupAttribute::GroupConstants::QUESTS};
};

}  // namespace Assets::Scripts::Cutscene
