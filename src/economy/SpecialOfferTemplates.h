#pragma once

// The offers' view templates of "uibundle": a template per pack kind, the mini-pack cell, a reward cell for
// every reward template name and the separator, and the sale badge.
namespace SpecialOfferTemplates {

inline constexpr const char* kSpecialOfferPopup = "SpecialOfferPopup";
inline constexpr const char* kCoinsPack = "GameSpecialOfferPack";
inline constexpr const char* kSpecialPack = "SpecialPack";
inline constexpr const char* kOfferPack = "StoreSpecialOfferPack";
inline constexpr const char* kCombinedPopup = "CombinedSpecialOfferPack";
inline constexpr const char* kMiniPackCell = "SpecialOfferMiniPackCell";
inline constexpr const char* kSaleNotification = "SaleNotification";
// Reward cells are "SpecialOfferReward_<template name>".
inline constexpr const char* kRewardCellPrefix = "SpecialOfferReward_";

// Registers every template once.
void Register();

}  // namespace SpecialOfferTemplates
