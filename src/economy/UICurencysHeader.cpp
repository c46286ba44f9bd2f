#include "economy/UICurencysHeader.h"

#include <string>

#include "core/Core.h"
#include "core/GameController.h"
#include "core/player_data/StorageController.h"

void UICurencysHeader::UpdateValues() {
    if (!Core::HasInstance()) return;
    Core* core = Core::Instance();
    ProgressData* progress = core->StorageController() ? core->StorageController()->Progress() : nullptr;
    const GameController* game = core->GameController();
    if (!progress || !game) return;
    const int values[] = {progress->Coins(), progress->Stars(), game->GetHearts()};
    for (std::size_t i = 0; i < texts.size() && i < std::size(values); ++i)
        if (texts[i]) texts[i]->SetText(std::to_string(values[i]));
}
