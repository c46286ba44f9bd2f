#include <algorithm>

#include "bubble/field/FieldController.h"

// The line services the kite uses.

bool FieldController::DestroyLine(int line) {
    bool destroyed = false;
    for (int i = LinesCount() - 1; i >= std::max(line, 0); --i) {
        // A destruction may trim the empty lines below.
        if (i >= LinesCount()) continue;
        destroyed = true;
        const std::vector<FieldItemPtr> cells = Lines()[i];
        for (const auto& cell : cells)
            if (cell) cell->DestroyItemWithEffect();
    }
    return destroyed;
}

int FieldController::GetLine() const {
    for (int i = LinesCount() - 1; i >= 1; --i)
        if (!Lines()[i].empty()) return i;
    return 0;
}
