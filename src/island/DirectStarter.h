#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/JsonRecord.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

class Locations;

// The island scene's starter: when the scene comes alive it builds the island and, for development, may
// place characters of its name table at a chapter's position.
class DirectStarter : public Engine::Component {
public:
    static constexpr std::string_view ClassName = "DirectStarter";
    enum class Chapters : std::int32_t {
        training = 0,
        townhall = 1,
        port = 2,
        farm = 3,
        market = 4,
        shrine = 5,
        boarsland = 6
    };

    // Set when the island scene is started on its own, for development; nothing sets it in the game. Every
    // starter clears it, and so does Application::Reset.
    static bool isDirectStart;

    // The character templates the direct start can place; name i is chosen by bit (i mod 32).
    static constexpr std::array<std::string_view, 41> chars{"Zodev",
                                                            "Granddad",
                                                            "Pig",
                                                            "Dragon",
                                                            "Inga",
                                                            "Guardian_townhall_lvl2_1",
                                                            "Guardian_townhall_lvl2_2",
                                                            "Guardian_port_lvl1_1",
                                                            "Guardian_port_lvl2_1",
                                                            "Guardian_port_lvl2_2",
                                                            "Shaman",
                                                            "Squirrel",
                                                            "Wolf",
                                                            "Fisher",
                                                            "Carpenter",
                                                            "Captain",
                                                            "Farmer",
                                                            "Glutton_01",
                                                            "Glutton_02",
                                                            "Glutton_03",
                                                            "Glutton_04",
                                                            "Glutton_05",
                                                            "Glutton_06",
                                                            "Stork",
                                                            "Crown_01",
                                                            "Crown_02",
                                                            "Crown_03",
                                                            "HorseL4",
                                                            "Agneta",
                                                            "Boy",
                                                            "Girl",
                                                            "Vigge",
                                                            "Cat",
                                                            "Troll",
                                                            "Pumpkin",
                                                            "Bandit",
                                                            "Granny",
                                                            "Cook",
                                                            "BoarDad",
                                                            "BoarMom",
                                                            "BoarBaby"};

    // The position of a chapter's direct start; none for a value outside the enumeration.
    static bool ChapterPosition(Chapters chapter, Engine::Vector3& position);

    // Builds the island, then runs the direct start when isDirStart is set.
    void CreateLocController();

    Engine::Ref<Locations> locations;
    bool isDirStart = false;
    Chapters currentChapterId = Chapters::training;
    std::int32_t characters = 0;

    ENGINE_JSON_FIELDS(isDirStart, currentChapterId, characters)
    ENGINE_PREFAB_REFS(locations)

protected:
    // The scene's first frame, once all of it exists.
    void Start() override;

private:
    void DirectStart();
};
