#include "bubble/level/LevelHud.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "bubble/level/HUDController.h"
#include "economy/UICurencysHeader.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"

namespace LevelHud {

namespace {

// A character's skeleton: its one-shot animations and its loops.
Engine::SkeletonAnimation* Character(Engine::Transform& hud, const std::string& name,
                                     std::initializer_list<const char*> oneShots,
                                     std::initializer_list<const char*> loops) {
    auto data = std::make_shared<Engine::SkeletonData>();
    data->name = name;
    for (const char* animation : oneShots) data->animations.push_back({animation, kOneShotSeconds, {}});
    for (const char* animation : loops) data->animations.push_back({animation, kLoopSeconds, {}});
    Engine::SkeletonData::Register(std::move(data));
    auto* skeleton = Engine::GameObject::Create(name, &hud)->AddComponent<Engine::SkeletonAnimation>();
    skeleton->SetSkeletonData(name);
    return skeleton;
}

}  // namespace

HUDController& Build(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::Create(HUDController::kClassName, parent);
    auto* hud = root->AddComponent<HUDController>();
    Engine::Transform& tr = root->transform();
    hud->Zodev = Character(tr, "Zodev",
                           {"Level Start", "Successful Match_1", "Successful Match_2", "Successful Match_3",
                            "Excitement", "Hide_In", "Hide_Out", "Sadness", "Win"},
                           {"Idle", "Hide_Idle", "Sadness_Idle", "Win_Idle"});
    hud->Bandit = Character(tr, "Bandit", {"Appear", "Angry", "Cover_In", "Cover_Out", "Lose"},
                            {"Idle", "Cover_Idle", "Laugh", "Lose_Idle"});
    hud->Kite = Character(tr, "Kite", {"Kite"}, {});
    hud->pigAchtung = Character(tr, "pigAchtung",
                                {"pig_warn_appear", "pig_warn_hide", "pig_cheer_appear", "pig_cheer_hide"},
                                {"pig_warn_idle", "pig_cheer_idle"});
    hud->pigAchtung->gameObject().SetActive(false);
    hud->bottomLine = Engine::GameObject::Create("BottomLine", &tr);
    auto* header = Engine::GameObject::Create("Header", &tr)->AddComponent<UICurencysHeader>();
    for (const char* value : {"Coins", "Runes", "Hearts"})
        header->texts.emplace_back(
            Engine::GameObject::Create(value, &header->transform())->AddComponent<Engine::UI::Text>());
    hud->header = header;
    return *hud;
}

}  // namespace LevelHud
