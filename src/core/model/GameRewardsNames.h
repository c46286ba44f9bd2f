#pragma once

// Reward names of the balance assets, the daily bonus and the saved chest rewards.
namespace GameRewardsNames {
inline constexpr const char* COINS = "Coins";
inline constexpr const char* ENDLESS_HEARTS = "EndlessHearts";
inline constexpr const char* HEARTS = "Hearts";
inline constexpr const char* BOOSTER_A = "NorvanesBolt";
inline constexpr const char* BOOSTER_B = "DragonsBreath";
inline constexpr const char* BOOSTER_C = "WindFlow";
}  // namespace GameRewardsNames
