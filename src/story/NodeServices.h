#pragma once

#include <string>

class ProgressData;
class UIGameController;

namespace Norvanes::Analytics {
class BackOfficeWrapper;
}

namespace Assets::Scripts::Cutscene {

// The island's window manager and HUD; none outside the island.
UIGameController* Hud();
// The player's progress.
ProgressData& Progress();
// The back-office reports; none without analytics.
Norvanes::Analytics::BackOfficeWrapper* BackOffice();
// Find-the-pig's special event of that step, in the island's chapter.
void ReportFindThePig(const std::string& actionId);

}  // namespace Assets::Scripts::Cutscene
