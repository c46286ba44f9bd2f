/*
 * Shows speech and icon bubbles over island characters for a limited time. Each node's Start finds
 * the character, opens a bubble through the HUD and sets _endTime; the node finishes once the game
 * time has passed it, and both Finish and ForceFinish take the bubble down. ShowBubbleTextNode
 * watches the time with a routine, the other two in Update. RandomBubbleMotivationTextNode may
 * first walk the character to a point, so its time starts when the phrase is spoken, not in Start.
 */
#include "story/BubbleNodes.h"

#include <algorithm>

#include "core/Core.h"
#include "core/localization/Language.h"
#include "core/text/TextUtils.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/anim/Animator.h"
#include "island/BaseCharacter.h"
#include "island/CharacterAnimatorController.h"
#include "island/LocationController.h"
#include "island/Locations.h"
#include "island/MovementController.h"
#include "island/UIBubbles.h"
#include "ui/UIGameController.h"

namespace Assets::Scripts::Cutscene {

namespace {

// Null without an island or location controller, and for an empty name, which is never looked up.
BaseCharacter* CharacterNamed(const std::string& name) {
    Locations* root = Locations::Instance();
    return root && root->LC && !name.empty() ? root->LC->GetCharacterByName(name) : nullptr;
}

UIBubbles* Bubbles() {
    UIGameController* hud = UIGameController::Instance();
    return hud ? hud->bubbles.Get() : nullptr;
}

std::string Line(const std::string& key, const std::string& sheet) {
    return TextUtils::ReplaceDialogueTextByUserInput(Language::Get(key, sheet));
}

// The animator bool on, unless it is on already.
void PlayBool(BaseCharacter& character, const std::string& key) {
    // With no Animator() to ask, the bool cannot be read and is set regardless.
    CharacterAnimatorController* animator = character.AnimController.Get();
    if (animator && !(animator->Animator() && animator->Animator()->GetBool(key)))
        animator->PlayBoolAnimation(key, true);
}

void StopBool(BaseCharacter* character, const std::string& key) {
    if (character && !key.empty() && character->AnimController)
        character->AnimController->PlayBoolAnimation(key, false);
}

template <class T>
void HideAndForget(Engine::Ref<T>& bubble) {
    // A bubble that is already inactive is not hidden a second time. Dropping the reference makes
    // a repeated call do nothing.
    if (bubble && bubble->gameObject().activeSelf()) bubble->Hide();
    bubble = nullptr;
}

}  // namespace

void ShowBubbleTextNode::Start() {
    ActionNode::Start();
    ResolveCharacterName(CharacterName);
    // A character found by an earlier start is kept; the lookup runs again only when the reference
    // is empty.
    if (!_character) _character = CharacterNamed(CharacterName);
    if (!_character) {
        ForceFinish();
        return;
    }
    UIBubbles* bubbles = Bubbles();
    const std::string line = Line(TextKey, "Dialogues");
    if (TextKey.empty()) {
        if (ICON.empty()) {
            ForceFinish();
            return;
        }
        // Stored in the field, so later runs keep it. A Duration given for an icon stands, whereas
        // a line's is always recomputed.
        if (Duration == 0) Duration = kIconSeconds;
        _endTime = Engine::Time::time() + Duration;
        if (bubbles) _iconBubble = bubbles->ShowQuestIconBubble(*_character, ICON);
    } else {
        if (line.empty()) {
            ForceFinish();
            return;
        }
        // 60 units give 4.8 s, cut to 4; 20 give 1.6 s and stay. 10 give 0.8 s, below kShortest,
        // and get kShortLine, 1.5 s, so a very short line stays longer than one of 15 units with
        // its 1.2 s.
        Duration = static_cast<float>(Engine::Text::Utf16Length(line)) * kPerUnit;
        if (Duration > kLongest)
            Duration = kLongest;
        else if (Duration < kShortest)
            Duration = kShortLine;
        _endTime = Engine::Time::time() + Duration;
        if (bubbles) _bubble = bubbles->ShowDialogueBubble(*_character, line);
    }
    // A negative dirToLook, the default, leaves the character facing as it is.
    if (dirToLook >= 0 && _character->MovementController)
        _character->MovementController->SetDirection(dirToLook);
    if (!AnimationKey.empty()) {
        _currAnimKey = AnimationKey;
        PlayBool(*_character, _currAnimKey);
    }
    if (Core::HasInstance()) {
        // A restart replaces the check still pending, so two routines never wait on the same node.
        Core::Instance()->StopRoutine(_check);
        _check = Core::Instance()->StartRoutine(EndCheck(this, _life.Watch()));
    }
}

Engine::Routine ShowBubbleTextNode::EndCheck(ShowBubbleTextNode* node, std::weak_ptr<int> alive) {
    while (true) {
        co_await Engine::EndOfFrame();
        // The node may have been destroyed during the wait, so the token is tested before the
        // pointer is touched.
        if (alive.expired()) co_return;
        if (node->_endTime < Engine::Time::time()) {
            // Cleared first because Finish reaches HideBubbles, which would otherwise stop the
            // very routine that is running this code.
            node->_check = {};
            node->Finish();
            co_return;
        }
    }
}

void ShowBubbleTextNode::HideBubbles() {
    HideAndForget(_bubble);
    HideAndForget(_iconBubble);
    StopBool(_character.Get(), _currAnimKey);
    if (Core::HasInstance() && _check) Core::Instance()->StopRoutine(_check);
    _check = {};
}

void ShowBubbleTextNode::Finish() {
    ActionNode::Finish();
    HideBubbles();
}

void ShowBubbleTextNode::ForceFinish() {
    Engine::Debug::LogError("ForceFinish");
    ActionNode::ForceFinish();
    HideBubbles();
}

void ShowRandomBubbleTextNode::Start() {
    ActionNode::Start();
    ResolveCharacterName(CharacterName);
    // Set before the early return below: without lines, character or HUD the node still lasts its
    // Duration, just with no bubble.
    _endTime = Engine::Time::time() + Duration;
    BaseCharacter* character = CharacterNamed(CharacterName);
    UIBubbles* bubbles = Bubbles();
    if (TextKeys.empty() || !character || !bubbles) return;
    // Relies on Range leaving out its upper bound; a draw equal to the size would index past the
    // list.
    const std::string& key =
        TextKeys[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(TextKeys.size())))];
    bubble = bubbles->ShowDialogueBubble(*character, Line(key, "Phrases_" + CharacterName));
}

void ShowRandomBubbleTextNode::Update() {
    if (_endTime < Engine::Time::time()) Finish();
}

void ShowRandomBubbleTextNode::HideBubble() {
    HideAndForget(bubble);
}

void ShowRandomBubbleTextNode::Finish() {
    ActionNode::Finish();
    HideBubble();
}

void ShowRandomBubbleTextNode::ForceFinish() {
    ActionNode::ForceFinish();
    HideBubble();
}

void RandomBubbleMotivationTextNode::Start() {
    ActionNode::Start();
    _Phrases.clear();
    for (std::size_t i = 0; i < Phrases.size(); ++i) _Phrases.push_back(i);
    // Negative means nothing has been said yet, and Update then leaves the node alone however long
    // the walk takes.
    _endTime = -1;
    if (_Phrases.empty()) {
        Engine::Debug::LogWarning("[x] RandomBubbleMotivationTextNode >> no phrases: done at once");
        Finish();
        return;
    }
    const int last = static_cast<int>(_Phrases.size()) - 1;
    const int draw = Engine::Random::Range(0, last + 1);
    const std::string& drawnName = Phrases[static_cast<std::size_t>(draw)].CharacterName;
    const auto entry = active.find(drawnName);
    int chosen = draw;
    // With three phrases and last_phr_p at 1, a draw of 1 moves on to 2; with last_phr_p at 2, a
    // draw of 2 has no next one and steps back to 1. A list of one phrase stays at 0. A step to
    // the neighbour leaves last_phr_p as it was.
    if (entry == active.end()) {
        active[drawnName] = draw;
    } else if (entry->second >= 0 && draw == last_phr_p) {
        chosen = draw == last ? std::max(draw - 1, 0) : draw + 1;
    } else if (entry->second >= 0) {
        last_phr_p = draw;
    }
    phr_p = chosen;
    PhrasePoint& phrase = Phrases[static_cast<std::size_t>(chosen)];
    // The neighbour may belong to another character, so the index is filed under the chosen
    // phrase's name, not the drawn one.
    active[phrase.CharacterName] = chosen;
    ResolveCharacterName(phrase.CharacterName);
    _character = CharacterNamed(phrase.CharacterName);
    if (!_character || !_character->MovementController) {
        Engine::Debug::LogWarning("[x] RandomBubbleMotivationTextNode >> " + phrase.CharacterName +
                                  " is not on the island: done at once");
        Finish();
        return;
    }
    _characterMoveController = _character->MovementController;
    // Installed before the walk is ordered, so that an arrival reported at once still leads to
    // Say.
    _characterMoveController->OnMovementComplete = _life.Guard([this] { Say(); });
    if (phrase.Speed == 0) phrase.Speed = kSpeed;
    // currentTarget is the point of the phrase spoken last, kept between runs; when the next
    // phrase has the same point the walk is skipped and it is said right away.
    if (currentTarget != phrase.Target) {
        _characterMoveController->MoveToTarget(phrase.Target, phrase.Speed, phrase.DirectionToLookAfter,
                                               false);
        return;
    }
    Say();
}

void RandomBubbleMotivationTextNode::Say() {
    // An arrival can come after the node has ended; it must not open a bubble that nothing would
    // take down.
    if (phr_p < 0 || !isRunning()) return;
    PhrasePoint& phrase = Phrases[static_cast<std::size_t>(phr_p)];
    UIBubbles* bubbles = Bubbles();
    if (!phrase.ICON.empty()) {
        phrase.Duration = kIconSeconds;
        if (bubbles && _character) _iconBubble = bubbles->ShowQuestIconBubble(*_character, phrase.ICON);
        PlaySpeaking(phrase);
    } else if (!phrase.TextKey.empty()) {
        const std::string line = Line(phrase.TextKey, "Phrases_Motivation");
        if (bubbles && _character) _bubble = bubbles->ShowDialogueBubble(*_character, line);
        PlaySpeaking(phrase);
        // Unlike in ShowBubbleTextNode no bounds apply: 100 units last 8 s. The result is stored
        // in the phrase, so a later run uses it as a given Duration.
        if (phrase.Duration == 0 && !line.empty())
            phrase.Duration =
                static_cast<float>(Engine::Text::Utf16Length(line)) * ShowBubbleTextNode::kPerUnit;
    }
    _endTime = Engine::Time::time() + phrase.Duration;
    // One arrival, one phrase: later moves of this character must not trigger Say again.
    if (_characterMoveController) _characterMoveController->OnMovementComplete = nullptr;
    // Serves phrases with neither icon nor text, which still turn and animate. After the branches
    // above it finds the same animation, direction and target and returns early.
    PlaySpeaking(phrase);
}

void RandomBubbleMotivationTextNode::PlaySpeaking(const PhrasePoint& phrase) {
    if (!_character) return;
    std::string key = phrase.Animation;
    if (key.empty() && !phrase.TextKey.empty()) key = "talk";
    if (key == _currAnimKey && phrase.DirectionToLookAfter == _curDirectionToLookAfter &&
        phrase.Target == currentTarget)
        return;
    _currAnimKey = key;
    currentTarget = phrase.Target;
    _curDirectionToLookAfter = phrase.DirectionToLookAfter;
    if (_character->MovementController)
        _character->MovementController->SetDirection(_curDirectionToLookAfter);
    if (!key.empty()) PlayBool(*_character, key);
}

void RandomBubbleMotivationTextNode::Update() {
    if (_endTime > 0 && _endTime < Engine::Time::time()) Finish();
}

void RandomBubbleMotivationTextNode::Release() {
    if (_characterMoveController) {
        // Detached before Stop, so that halting a walk midway cannot count as an arrival and start
        // the phrase.
        _characterMoveController->OnMovementComplete = nullptr;
        _characterMoveController->Stop();
    }
    HideAndForget(_bubble);
    HideAndForget(_iconBubble);
    StopBool(_character.Get(), _currAnimKey);
}

void RandomBubbleMotivationTextNode::Finish() {
    ActionNode::Finish();
    Release();
}

void RandomBubbleMotivationTextNode::ForceFinish() {
    ActionNode::ForceFinish();
    Release();
}

}  // namespace Assets::Scripts::Cutscene
