#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Prefab.h"
#include "island/CharacterTemplates.h"

// Character templates for tests: what the shipped ones hold (animator with its parameters and behaviours,
// walk, AI, sound source, tap box, a "default" and a "winter" skin), served to the island model in place of
// bundle "characters".
namespace TestSupport {

// The animator: bools "idle" and "walk", trigger "wave", float "forward". "Wave" is entered from any state
// on the trigger, reports its end through CallEvent when it leaves after one cycle of 1 s.
inline constexpr const char* kFixtureController = R"({"name": "Fixture",
  "parameters": [{"name": "idle", "type": "Bool"}, {"name": "walk", "type": "Bool"},
                 {"name": "wave", "type": "Trigger"}, {"name": "forward", "type": "Float"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle",
    "anyStateTransitions": [{"to": "Wave", "conditions": [{"parameter": "wave", "mode": "If"}],
                             "canTransitionToSelf": false}],
    "states": [
      {"name": "Idle", "loop": true, "transitions": [{"to": "Walk", "conditions": [{"parameter": "walk"}]}]},
      {"name": "Walk", "loop": true,
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "walk", "mode": "IfNot"}]}]},
      {"name": "Wave", "length": 1, "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}],
       "behaviours": [{"$type": "CallEvent", "AnimationName": "wave"}]}]}]})";

// A template whose object and character are named `name`; `component` is the character's class.
inline std::string CharacterTemplate(const std::string& name, const std::string& component = "BaseCharacter",
                                     bool mainCharacter = false) {
    return R"({"name": ")" + name + R"(", "components": [
  {"$type": ")" +
           component + R"(", "characterName": ")" + name + R"(",
   "AnimController": {"$ref": ""}, "MovementController": {"$ref": ""}, "CharacterAI": {"$ref": ""},
   "AudioController": {"$ref": ""},
   "skinManager": {"currentSkin": "default", "skins": [{"name": "default", "path": "Default"}, {"name": "winter", "path": "Winter"}]}},
  {"$type": "Animator", "controller": )" +
           std::string(kFixtureController) + R"(},
  {"$type": "CharacterAnimatorController", "_movementAgent": {"$ref": ""}},
  {"$type": "MovementController"},
  {"$type": "MainCharacterAI", "characterName": ")" +
           name + R"(", "MainCharacter": )" + (mainCharacter ? "true" : "false") + R"(},
  {"$type": "AudioSource", "playOnAwake": false},
  {"$type": "CharacterAudioController"},
  {"$type": "CharacterSoundEvent"},
  {"$type": "BoxCollider", "size": {"x": 1, "y": 2, "z": 1}},
  {"$type": "CharacterInteract", "targetCharacter": {"$ref": ""}}],
 "children": [
  {"name": "Default", "components": [{"$type": "SpriteRenderer", "sprite": "Character/FX/default"}]},
  {"name": "Winter", "active": false, "components": [{"$type": "SpriteRenderer", "sprite": "Character/FX/winter"}]}]})";
}

// Serves templates to the island while it lives: the texts given by name (none for an empty text), and, with
// anyName, the fixture template for any other name.
class ServedCharacters {
public:
    explicit ServedCharacters(std::map<std::string, std::string> texts = {}, bool anyName = true)
        : texts_(std::move(texts)), anyName_(anyName) {
        CharacterTemplates::SetSource([this](const std::string& name) { return Get(name); });
    }
    ~ServedCharacters() { CharacterTemplates::SetSource({}); }
    ServedCharacters(const ServedCharacters&) = delete;
    ServedCharacters& operator=(const ServedCharacters&) = delete;

    std::shared_ptr<const Engine::Prefab> Get(const std::string& name) {
        if (auto found = read_.find(name); found != read_.end()) return found->second;
        auto text = texts_.find(name);
        if (text == texts_.end() ? !anyName_ : text->second.empty()) return nullptr;
        std::string error;
        auto prefab =
            Engine::Prefab::Read(text == texts_.end() ? CharacterTemplate(name) : text->second, error);
        if (!prefab) Engine::Debug::LogError("fixture template " + name + ": " + error);
        return read_[name] = prefab;
    }

private:
    std::map<std::string, std::string> texts_;
    bool anyName_;
    std::map<std::string, std::shared_ptr<const Engine::Prefab>> read_;
};

}  // namespace TestSupport
