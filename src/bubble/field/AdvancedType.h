#pragma once

// Level kind; chooses the level folder and the end-of-level follow-up.
enum class AdvancedType { Default = 0, Drakkar = 1, Bandit = 2, TheTowerOfLevels = 3, Market = 4 };
