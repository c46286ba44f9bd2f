#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bubble/field/FieldController.h"
#include "bubble/mechanics/TestLogics.h"
#include "support/FieldTest.h"

// A field for the blasting kinds: recording layers that journal what is done to them, and the stacks left.
class StrikeTest : public TestSupport::FieldTest {
protected:
    std::shared_ptr<TestLogics::Recording> Rec(const std::string& name, bool open = false) {
        return std::make_shared<TestLogics::Recording>(name, journal, open);
    }
    // The kinds of the cell's layers, top first; empty once the cell has gone.
    std::vector<std::string> Stack(int line, int row) const {
        std::vector<std::string> kinds;
        if (const FieldItem* cell = field->GetItemByIds(line, row))
            for (const auto& layer : cell->Mechanics())
                kinds.emplace_back(Bubble::Mechanics::Base::ToString(layer->MechanicId()));
        return kinds;
    }
    // Level sounds of that name played so far.
    int Sounds(const std::string& name) const {
        const auto& calls = TestSupport::LevelSounds();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.name == name; }));
    }
    // Every cell of the grid goes at once.
    void ClearGrid() {
        for (const auto& line : field->Lines())
            for (const FieldItemPtr& cell : std::vector<FieldItemPtr>(line))
                if (cell) cell->DestroyImmidiate(true);
    }

    TestLogics::Journal journal;
};
