#include "store/UIPackBankPopup.h"

#include "engine/GameObject.h"
#include "ui/PopupTemplates.h"

namespace {

constexpr const char* kPacks = "Packs";

}  // namespace

Engine::GameObject* UIPackBankPopup::AddPack(const std::string& name) {
    Engine::Transform* packs = transform().Find(kPacks);
    if (!packs) {
        Engine::GameObject* object = Engine::GameObject::Create(kPacks, &transform());
        PopupTemplates::Fill(object->transform());
        packs = &object->transform();
    }
    if (Engine::Transform* pack = packs->Find(name)) return &pack->gameObject();
    // Left unplaced: the pack lays itself out as a window when it is built.
    return Engine::GameObject::Create(name, packs);
}

void UIPackBankPopup::RemovePack(const std::string& name) {
    Engine::Transform* pack = transform().Find(std::string(kPacks) + "/" + name);
    if (!pack) return;
    // Destroyed at the end of the frame: a pack of the same name may be made again before then.
    pack->gameObject().SetName({});
    Engine::Destroy(pack->gameObject());
}
