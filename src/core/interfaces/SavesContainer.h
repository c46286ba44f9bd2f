#pragma once

// Level and coins of one save, shown side by side by the save-conflict popup.
struct SavesContainer {
    int Level = 0;
    int Coins = 0;
};
