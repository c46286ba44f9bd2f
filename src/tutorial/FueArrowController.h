#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class IIslandScene;

namespace Norvanes {

// What the journal-and-play arrow points at.
enum class ArrowTarget : std::int32_t { NONE = 0, Journal = 1, QuestElement = 2 };

}  // namespace Norvanes

namespace Norvanes::FUE_Arrow_LocationScene {

// The first day's arrow: at the play button while runes are short, at the journal button when they are
// enough, and at the available quest's card inside the journal. Its checks run as routines of the island's
// root. The arrow objects are set where the HUD and the journal are built.
class FueArrow_JournalAndPlay {
public:
    static constexpr const char* CONDITION_LAST_QUEST_NAME = "L1D1Q9_StartNewDay";
    static constexpr int CONDITION_MAX_BUBBLE_LEVEL = 20;
    static constexpr int MAX_BUBBLE_LEVEL_TO_OPEN_JOURNAL = 5;
    // The journal opens by itself this long after a level.
    static constexpr double kOpenJournalDelay = 0.75;

    // The flag of the last first-day quest is set, or the player reached bubble level 20.
    bool IsFueEnded() const;
    void CheckShow(ArrowTarget target);
    void Stop_CheckShow();

    void Callback_CompletedQuest(const std::string& questId);
    void Callback_JournalWindowOpened();
    void Callback_JournalWindowClosed();
    void Callback_ClickStartBubbleLevel();

    // The arrow shown now; none while all are off.
    const Engine::GameObject* CurrentArrow() const { return _currentArrow.Get(); }

    Engine::Ref<Engine::GameObject> _arrowJournal;
    Engine::Ref<Engine::GameObject> _arrowPlay;
    Engine::Ref<Engine::GameObject> _arrowQuestElement;

private:
    // The first first-day quest that is available: its id and rune price; an empty id when none is.
    struct AvailableQuest {
        std::string id;
        int priceStars = 0;
    };
    AvailableQuest GetAvailableQuest(const IIslandScene& island) const;
    bool IsAllConditionsOK(const IIslandScene& island) const;
    void DisableAllArrows();
    // `at` names the arrow in the log.
    void Start_Fue(Engine::Ref<Engine::GameObject> arrow, const char* at);
    void StopCheck();
    Engine::Routine OpenJournalLater();

    Engine::Ref<Engine::GameObject> _currentArrow;
    Engine::RoutineHandle _checkRoutine;
};

// The arrow at the siege's button, from the siege's unlock until its tutorial has been seen once.
class FueArrow_Siege {
public:
    bool IsFueEnded() const;
    void CheckShow();
    void Stop_CheckShow();
    // The cycle hint shows or hides when its hidden state differs.
    static void ShowAlpha_Fue();
    static void HideAlpha_Fue();

    Engine::Ref<Engine::GameObject> _arrowSiege;

private:
    Engine::RoutineHandle _checkRoutine;
};

}  // namespace Norvanes::FUE_Arrow_LocationScene

// The island's hint arrows, held by the island's window manager.
class FueArrowController {
public:
    using FueArrow_JournalAndPlay = Norvanes::FUE_Arrow_LocationScene::FueArrow_JournalAndPlay;
    using FueArrow_Siege = Norvanes::FUE_Arrow_LocationScene::FueArrow_Siege;

    void Callback_CompletedQuest(const std::string& questId);
    void Callback_JournalWindowOpened();
    void Callback_JournalWindowClosed();
    // Only while the journal-and-play hint is not over.
    void Callback_ClickStartBubbleLevel();

    static constexpr const char* kSprite = "FueArrow";
    static constexpr const char* kSpriteUp = "FueArrowUp";

    // A hidden arrow over `target` (a HUD button or a card) pointing down at it, or under it pointing up;
    // returned to be kept in an arrow's field.
    static Engine::GameObject* AddArrow(Engine::GameObject& target, const std::string& name,
                                        bool fromBelow = false);

    FueArrow_JournalAndPlay JournalAndPlay;
    FueArrow_Siege Siege;
};
