/*
 * Steps a stage's action nodes and weighs idle stages by their conditions. Start only sets the
 * flags; Update then runs the running nodes, removes a done one or starts waiting ones, and calls
 * Stop once the queue is empty. Node operations go through Call, which turns an exception into a
 * completed node, so one failing node does not block the stage. Quest stages also hold the
 * island's characters from Start to Stop.
 */
#include "story/ActionStage.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/Log.h"
#include "island/CharacterAnimatorController.h"
#include "island/Locations.h"
#include "island/MainCharacterAI.h"
#include "island/MovementController.h"

namespace {

constexpr int kMaxWeight = 10;

template <class Visit>
void ForEachCharacterWithAI(Visit&& visit) {
    Locations* island = Locations::Instance();
    if (!island || !island->LC) return;
    // A visit may end a walk whose end removes a character: the visits go over the characters of the moment.
    std::vector<Engine::Ref<BaseCharacter>> characters;
    for (const auto& [name, character] : island->LC->GetAllCharacters()) characters.push_back(character);
    for (const auto& character : characters)
        if (character && character->CharacterAI) visit(*character);
}

}  // namespace

// Takes the operation as a member pointer so that updating, starting and finishing share one error
// path. Completed makes the next Update remove the failed node instead of calling it again.
void ActionStage::Call(ActionNode& node, const char* operation, void (ActionNode::*op)()) {
    std::string error;
    try {
        (node.*op)();
        return;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "an unknown error";
    }
    Engine::Debug::LogError("Cut-scene node " + node.ClassName() + " of " + Origin + " failed in " +
                            operation + ": " + error);
    node.CurrentState = ActionNode::State::Completed;
}

bool ActionStage::Start() {
    if (ActionQueue.empty()) return false;
    IsRunning = true;
    IsFinished = false;
    if (Owner == StageType::Quest) HoldCharacters();
    return true;
}

void ActionStage::Update() {
    using State = ActionNode::State;
    if (!IsRunning) return;
    // The stage finishes one step after its last node has left the queue, because the removals
    // below return first.
    if (ActionQueue.empty()) {
        Stop();
        return;
    }
    // Taken before the updates, so a node that completes in this step still keeps waiting nodes
    // from starting until a later one.
    bool anyRunning = false;
    for (size_t i = 0; i < ActionQueue.size(); ++i) {
        if (ActionQueue[i]->CurrentState != State::Running) continue;
        anyRunning = true;
        // A shared copy keeps the node alive if its own update removes it from the queue.
        const auto node = ActionQueue[i];
        Call(*node, "Update", &ActionNode::Update);
    }
    // Removes at most one node per step. Waiting nodes start in order up to the first that must be
    // waited for: with A set to DoNotWaitForFinish and B and C not, one step starts A and B, and C
    // waits until neither is running. If A goes detached as it starts, it is erased at once and B
    // starts on the next step.
    for (size_t i = 0; i < ActionQueue.size(); ++i) {
        const State state = ActionQueue[i]->CurrentState;
        if (state == State::Completed || state == State::RunningDetached) {
            ActionQueue.erase(ActionQueue.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
        if (state != State::Waiting || anyRunning) continue;
        // Held: the start may change the queue.
        const auto node = ActionQueue[i];
        Call(*node, "Start", &ActionNode::Start);
        if (!ActionQueue.empty() && !node->DoNotWaitForFinish) return;
        if (node->CurrentState == State::RunningDetached) {
            const auto at = std::find(ActionQueue.begin(), ActionQueue.end(), node);
            if (at != ActionQueue.end()) ActionQueue.erase(at);
            return;
        }
    }
}

bool ActionStage::Stop() {
    // Moved out first, so a Finish that looks at this stage finds an empty queue and cannot
    // disturb the loop.
    const auto nodes = std::move(ActionQueue);
    ActionQueue.clear();
    for (const auto& node : nodes)
        if (node->isRunning()) Call(*node, "Finish", &ActionNode::Finish);
    IsRunning = false;
    IsFinished = true;
    if (Owner == StageType::Quest) ReleaseCharacters();
    return true;
}

void ActionStage::ForceFinish() {
    const auto nodes = std::move(ActionQueue);
    ActionQueue.clear();
    for (const auto& node : nodes) {
        if (node->IsRunning())
            Call(*node, "Finish", &ActionNode::Finish);
        else
            Call(*node, "ForceFinish", &ActionNode::ForceFinish);
    }
}

void ActionStage::Reset() {
    for (const auto& node : ActionQueue) node->CurrentState = ActionNode::State::Waiting;
}

std::shared_ptr<ActionStage> ActionStage::Duplicate(bool clone) {
    // Resets the source's nodes, so with clone false the stage being copied is affected as well.
    Reset();
    auto copy = std::make_shared<ActionStage>();
    for (const auto& node : ActionQueue) {
        auto queued = clone ? std::static_pointer_cast<ActionNode>(node->Clone()) : node;
        if (!queued) continue;
        // Links the node to the copy. A shared node thereby stops pointing at the source stage,
        // although it stays in that stage's queue.
        copy->Adopt(*queued);
        copy->ActionQueue.push_back(std::move(queued));
    }
    copy->ParentQuest = ParentQuest;
    copy->IsRunning = IsRunning;
    copy->IsFinished = IsFinished;
    copy->Name = Name;
    copy->Owner = Owner;
    copy->ActionOwner = ActionOwner;
    copy->Origin = Origin;
    return copy;
}

std::shared_ptr<ActionStage> ActionStage::DuplicateWithConditions(bool clone) {
    auto copy = Duplicate(clone);
    for (const auto& condition : Conditions) {
        auto kept = clone ? std::static_pointer_cast<ConditionNode>(condition->Clone()) : condition;
        if (!kept) continue;
        kept->ParentStage = copy;
        copy->Conditions.push_back(std::move(kept));
    }
    copy->BaseWeight = BaseWeight;
    copy->Weight = Weight;
    return copy;
}

bool ActionStage::UpdateConditions() {
    if (BaseWeight <= 0) return false;
    // The cap is written back: a base weight of 25 becomes 10 and so does the weight. A failing
    // condition then sets the weight to 0 but keeps the base at 10 for the next evaluation; the
    // conditions after it are not updated.
    BaseWeight = std::min(BaseWeight, kMaxWeight);
    Weight = BaseWeight;
    for (const auto& condition : Conditions) {
        condition->Update();
        if (!condition->GetState()) {
            Weight = 0;
            return false;
        }
    }
    return true;
}

void ActionStage::HoldCharacters() {
    ForEachCharacterWithAI([](BaseCharacter& character) {
        if (character.MovementController) {
            character.MovementController->Stop();
            character.MovementController->SetIgnoreWaypoints(true);
        }
        character.CharacterAI->Pause(true);
        if (character.AnimController) character.AnimController->ResetAnimations();
    });
}

void ActionStage::ReleaseCharacters() {
    ForEachCharacterWithAI([](BaseCharacter& character) {
        // Characters that stay paused still get their waypoints closed below. This class keeps no
        // count of holds, so a release reaches the characters whichever stage held them.
        if (!character.CharacterAI->ignoreQuestUnpause) character.CharacterAI->Pause(false);
        if (character.MovementController) character.MovementController->SetIgnoreWaypoints(false);
    });
}
