#include "bubble/level/BoostersController.h"

std::vector<ItemPosition> RecordedBooster::UpdatePattern(int line, int row) {
    calls.Record("UpdatePattern " + ItemPosition::Create(line, row).ToString());
    return {ItemPosition::Create(line, row)};
}

void RecordedBooster::Activate(int line, int row) {
    calls.Record("Activate " + ItemPosition::Create(line, row).ToString());
}
