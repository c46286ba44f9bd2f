#pragma once

// Soft currencies of the game; keys of the saved currency dictionary.
enum class SoftCurrencyType { Runes = 0, Coins = 1 };
