#pragma once

// Boosters of a bubble level; the saved booster counts are indexed by this value.
enum class BoosterType { NorvanesPower = 0, DragonsBreath = 1, NorvanesBolt = 2, WindFlow = 3 };
