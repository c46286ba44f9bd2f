#pragma once

#include <string_view>

#include "story/DialogueNodes.h"
#include "story/Node.h"

namespace Assets::Scripts::Cutscene {

// Opens the finished day's chest of its quest's chapter; done when the chest popup answers. A skipped node
// still opens it.
class ChapterRewardNode : public ActionNode {
public:
    static constexpr std::string_view ClassName = "ChapterRewardNode";
    static constexpr NodeGroupAttribute Group{};
    static constexpr const char* kStep = "location_finish";

    void Start() override;
    void ForceFinish() override;

private:
    void OpenReward();

    LifeToken _life;
};

}  // namespace Assets::Scripts::Cutscene
