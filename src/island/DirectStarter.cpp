/*
 * Starts the island on the scene's first frame and can then place a chosen set of characters at a
 * chapter's position. Control runs from Start through CreateLocController to DirectStart, and the
 * locations must be initialised before a character is placed. The static flag is cleared before
 * any early return, so it goes down even when there is no Core.
 */
#include "island/DirectStarter.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/Core.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "island/Locations.h"

bool DirectStarter::isDirectStart = false;

namespace {

// Registered when the program starts; every use of the flag links this file.
[[maybe_unused]] const bool kResetsWithTheApplication =
    (Engine::Application::AddResetHandler("DirectStarter", [] { DirectStarter::isDirectStart = false; }),
     true);

}  // namespace

bool DirectStarter::ChapterPosition(Chapters chapter, Engine::Vector3& position) {
    // By chapter, training to boarsland.
    static const std::array<Engine::Vector3, 7> positions{{{0, 0, 0},
                                                           {27.73f, 0, 40.16f},
                                                           {62.45f, 0, 69.11f},
                                                           {53.9f, 0, 92.64f},
                                                           {90.79f, 0, 62},
                                                           {35.25f, 0, 90.25f},
                                                           {57.3f, 0, 36.63f}}};
    // The unsigned cast turns a negative chapter into a huge index, -1 into 4294967295, so one
    // upper bound rejects both ends.
    const auto index = static_cast<std::size_t>(static_cast<std::uint32_t>(chapter));
    if (index >= positions.size()) return false;
    position = positions[index];
    return true;
}

void DirectStarter::Start() {
    Engine::Debug::Log("[x] DirectStarter >> the island's first frame");
    isDirectStart = false;
    if (!Core::HasInstance()) return;
    if (locations) locations->Init();
    CreateLocController();
}

void DirectStarter::CreateLocController() {
    if (!locations) return;
    locations->Init();
    DirectStart();
}

void DirectStarter::DirectStart() {
    if (!isDirStart) return;
    // Cleared before placing, so a second CreateLocController call places nobody.
    isDirStart = false;
    Engine::Vector3 position;
    if (!ChapterPosition(currentChapterId, position))
        Engine::Debug::LogError(
            "[ERROR] Unknown currentChapterId: " + std::to_string(static_cast<int>(currentChapterId)) + " !");
    if (!locations->LC) return;
    // The mask has 32 bits for 41 names, so bits 0 to 8 each choose two: characters = 1 places
    // Zodev (0) and Cat (32).
    for (std::size_t i = 0; i < chars.size(); ++i)
        if (static_cast<std::uint32_t>(characters) >> (i % 32) & 1u)
            locations->LC->CreateCharacterInScene(std::string(chars[i]), position, {}, true, "idle");
}
