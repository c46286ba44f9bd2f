#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/WeightedCollection.h"
#include "engine/Asset.h"
#include "engine/Json.h"
#include "story/GiftNodes.h"

// A named bundle of gifts that windows hand out.
class BasePack {
public:
    virtual ~BasePack() = default;

    // The gift at that position of the list; null outside it.
    virtual GiftNode* GetGift(int index) const = 0;
    virtual void ApplyAllGifts() = 0;

    std::string giftsName = "Gifts";
};

// Grants all its gifts.
class GiftsPack : public BasePack {
public:
    static constexpr std::string_view ClassName = "GiftsPack";

    GiftNode* GetGift(int index) const override;
    // Every gift in list order, written by one save at the end.
    void ApplyAllGifts() override;

    std::vector<std::shared_ptr<GiftNode>> giftList;
};

// Grants one gift drawn by weight.
class WeightedGiftsPack : public BasePack {
public:
    static constexpr std::string_view ClassName = "WeightedGiftsPack";

    GiftNode* GetGift(int index) const override;
    // The drawn gift, written by one save.
    void ApplyAllGifts() override;
    // Made from giftList on the first use, the same afterwards.
    WeightedCollection<WeightedGiftNode*>& Gifts();

    std::vector<std::shared_ptr<WeightedGiftNode>> giftList;

private:
    std::unique_ptr<WeightedCollection<WeightedGiftNode*>> gifts_;
};

// The settings asset "AllGiftsPacks" of bundle "settings": every gift pack. Read whole: an unknown pack or
// gift class, or a field that does not fit, refuses the file.
class AllGiftsPacks : public Engine::SettingsAsset {
public:
    static constexpr std::string_view TypeName = "AllGiftsPacks";
    static constexpr const char* kAssetName = "AllGiftsPacks";

    // The packs of `doc`; null, with `error` naming the pack and gift ("giftsPacks 2, giftList 1: ..."),
    // when any is unsound.
    static std::shared_ptr<AllGiftsPacks> Read(const Engine::Json& doc, std::string& error);
    // The game's asset, loaded from bundle "settings" on the first call and kept; an empty one, logged,
    // while it cannot be loaded.
    static AllGiftsPacks& Game();
    // The asset as its file holds it: Read of it gives the same packs.
    Engine::Json Write() const;

    // The pack of that name; null when none has it. The first call builds the name map in list order and
    // logs each pack; a later name of the same pack is logged and left out.
    BasePack* GetPack(const std::string& key);

    std::vector<std::shared_ptr<BasePack>> giftsPacks;

private:
    std::map<std::string, BasePack*, std::less<>> gifts_;
    bool mapped_ = false;
};

// Registers the gift classes with the node registry and the asset "AllGiftsPacks"; once.
void RegisterGiftAssets();
