/*
 * Turns a booster type into a ready booster: the class registry makes the object, an instance of
 * the field's item prefab becomes its own cell, and Init adds graphics, preview and tables. The
 * caller gets null on failure.
 */
#include "bubble/level/BoostersController.h"

#include <string>

#include "bubble/field/FieldController.h"
#include "bubble/level/BoosterBase.h"
#include "bubble/level/Boosters.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/physics/Collider2D.h"

std::shared_ptr<BoosterBase> BoostersController::InitBooster(BoosterType bType) const {
    Bubble::Booster::RegisterBoosterClasses();
    const std::string className = std::string("Bubble.Booster.") + ToString(bType);
    std::shared_ptr<BoosterBase> booster =
        Engine::ClassRegistry<BoosterBase, FieldController&>::Create(className, *_FC);
    if (!booster) {
        Engine::Debug::LogError("[x] BoostersController >> InitBooster(): no class " + className);
        return nullptr;
    }
    // The booster's own cell never enters the grid and must not stop the aim's rays.
    Engine::GameObject* object = Engine::Instantiate(_FC->itemPrefab, &_FC->TR());
    if (object)
        for (Engine::Collider2D* collider : object->GetComponents<Engine::Collider2D>())
            collider->SetEnabled(false);
    booster->Init(_FC->CreateEmptyFieldItem(object));
    // Graphics are missing when the template was not found; Destroy then removes the item made
    // above, so that its object does not stay on the field.
    if (!booster->HasGraphics()) {
        booster->Destroy();
        return nullptr;
    }
    return booster;
}
