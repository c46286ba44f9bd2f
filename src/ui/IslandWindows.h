#pragma once

#include "ui/UIGameController.h"

// Has the island window manager destroy its window of class T; nothing off the island.
template <class T>
void DestroyIslandWindow() {
    if (UIGameController* windows = UIGameController::Instance()) windows->template DestroyWindow<T>();
}
