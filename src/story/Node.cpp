/*
 * Moves action nodes through their states and links them to their stage, leaving cloning and class
 * names to the registry. The stage is held weakly, so each use locks it first: once it is gone,
 * ParentQuest answers null and an empty character name stays empty.
 */
#include "story/Node.h"

#include "core/settings/BuiltInSettings.h"
#include "engine/Log.h"
#include "story/ActionStage.h"
#include "story/NodeRegistry.h"

namespace Assets::Scripts::Cutscene {

std::shared_ptr<Node> Node::Clone() const {
    return NodeRegistry::Clone(*this);
}

std::string Node::ClassName() const {
    return NodeRegistry::ClassName(*this);
}

void ActionNode::Start() {
    CurrentState = DoNotWaitForFinish ? State::RunningDetached : State::Running;
}

void ActionNode::Finish() {
    CurrentState = State::Completed;
}

void ActionNode::ForceFinish() {
    CurrentState = State::Completed;
    if (BuiltInSettings::GetGeneralSettings().DebugMode())
        Engine::Debug::Log("Action " + ClassName() + " finished forcefully");
}

// The stage must already be owned by a shared_ptr, or the link stays empty.
void ActionNode::Create(Quests::Quest*, ActionStage& stage) {
    DoNotWaitForFinish = false;
    ParentStage = stage.weak_from_this();
}

Quests::Quest* ActionNode::ParentQuest() const {
    const auto stage = ParentStage.lock();
    return stage ? stage->ParentQuest : nullptr;
}

// Writes into the caller's string, so a name once filled in is kept and the owner is not asked
// again.
void ResolveOwnerName(const std::weak_ptr<ActionStage>& stage, std::string& characterName) {
    if (!characterName.empty()) return;
    const auto owned = stage.lock();
    if (owned && owned->ActionOwner) owned->ActionOwner->TryRenameCharacterName(characterName);
}

void ActionNode::ResolveCharacterName(std::string& characterName) const {
    ResolveOwnerName(ParentStage, characterName);
}

}  // namespace Assets::Scripts::Cutscene
