#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Object.h"
#include "island/PassersData.h"

class BaseCharacter;

// Brings passers-by onto the island one after another: a random wait, a passer drawn from the table walks in
// from its spawn point in the Outside zone, and once it has gone the next wait starts.
class PassersController : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "PassersController";

    // The table; when none is set at the start, the one of folder "PassersData" named dataBaseName.
    std::shared_ptr<const Passers::PassersDataBase> dataBase;
    std::string dataBaseName;
    int currentCount = 0;

    ENGINE_JSON_FIELDS(dataBaseName)

    // A passer has gone: the next one is scheduled.
    void OnRemoveCharacter(BaseCharacter& character);
    // The passers now on the island, by name.
    const std::map<std::string, Engine::Ref<BaseCharacter>>& Characters() const { return _characters; }

protected:
    void Start() override;

private:
    // A spawn attempt after a random wait; it does nothing once the controller is gone.
    void ScheduleSpawn();
    void TrySpawn();

    std::map<std::string, Engine::Ref<BaseCharacter>> _characters;
};

// Looks up a table of folder "PassersData"; none, logged, when it is missing or of another kind.
std::shared_ptr<const Passers::PassersDataBase> FindPassersDataBase(const std::string& name);
