#pragma once

#include <string>
#include <string_view>

#include "core/helpers/WeightedCollection.h"
#include "core/model/SoftCurrencyType.h"
#include "engine/JsonRecord.h"
#include "story/Node.h"

// The gift editor's menu group of a gift class; no effect at run time.
struct GiftNodeAttribute {
    struct GroupConstants {
        static constexpr const char* DEFAULT_CURRENCY_GIFT = "Default/Currency";
        static constexpr const char* DEFAULT_BOOSTER_GIFT = "Default/Booster";
        static constexpr const char* DEFAULT_LIVES_GIFT = "Default/Lives";
        static constexpr const char* WEIGHTED_CURRENCY_GIFT = "Weighted/Currency";
        static constexpr const char* WEIGHTED_BOOSTER_GIFT = "Weighted/Booster";
        static constexpr const char* WEIGHTED_LIVES_GIFT = "Weighted/Lives";
    };

    const char* groupName = nullptr;
};

// A gift of soft currency.
class ICurrencyGift {
public:
    virtual ~ICurrencyGift() = default;
    virtual SoftCurrencyType ValueType() const = 0;
};

// Marks a gift of hearts.
class ILivesGift {
public:
    virtual ~ILivesGift() = default;
};

// One gift of a gift pack: its name, its amount and the view template ("uibundle") that shows it.
class GiftNode : public Assets::Scripts::Cutscene::Node {
public:
    static constexpr Assets::Scripts::Cutscene::NodeKind kKind = Assets::Scripts::Cutscene::NodeKind::Gift;

    virtual int Value() const { return value; }
    // Grants the gift.
    virtual void ApplyGift() = 0;
    virtual const std::string& GetPrefab() const { return prefab; }

    std::string giftName;
    int value = 0;
    std::string prefab;

    struct Authored {
        std::string name;
        std::string giftName;
        int value = 0;
        std::string prefab;
        ENGINE_JSON_FIELDS(name, giftName, value, prefab)
    };
    Authored GetAuthored() const { return {name, giftName, value, prefab}; }
    void SetAuthored(const Authored& fields);
};

// A gift of a weighted pack, drawn with a chance of its weight over the pack's sum.
class WeightedGiftNode : public GiftNode, public IWeightObject {
public:
    float Weight() const override { return weight; }
    virtual void TrackGift() = 0;

    float weight = 0;
};

// Adds the amount to the balance without saving; OnCurrencyChanged is raised.
class CurrencyGiftNode : public GiftNode, public ICurrencyGift {
public:
    static constexpr std::string_view ClassName = "CurrencyGiftNode";
    static constexpr GiftNodeAttribute Group{GiftNodeAttribute::GroupConstants::DEFAULT_CURRENCY_GIFT};

    SoftCurrencyType ValueType() const override { return valueType; }
    void ApplyGift() override;

    SoftCurrencyType valueType = SoftCurrencyType::Coins;
    ENGINE_JSON_FIELDS(valueType)
};

// Adds hearts (saved); at the hearts cap it opens the lives-full popup and grants nothing.
class LivesGiftNode : public GiftNode, public ILivesGift {
public:
    static constexpr std::string_view ClassName = "LivesGiftNode";
    static constexpr GiftNodeAttribute Group{GiftNodeAttribute::GroupConstants::DEFAULT_LIVES_GIFT};

    void ApplyGift() override;
};

class WeightedCurrencyGift : public WeightedGiftNode, public ICurrencyGift {
public:
    static constexpr std::string_view ClassName = "WeightedCurrencyGift";
    static constexpr GiftNodeAttribute Group{GiftNodeAttribute::GroupConstants::WEIGHTED_CURRENCY_GIFT};

    SoftCurrencyType ValueType() const override { return valueType; }
    void ApplyGift() override;
    void TrackGift() override {}

    SoftCurrencyType valueType = SoftCurrencyType::Coins;
    ENGINE_JSON_FIELDS(weight, valueType)
};

class WeightedLivesNode : public WeightedGiftNode, public ILivesGift {
public:
    static constexpr std::string_view ClassName = "WeightedLivesNode";
    static constexpr GiftNodeAttribute Group{GiftNodeAttribute::GroupConstants::WEIGHTED_LIVES_GIFT};

    void ApplyGift() override;
    void TrackGift() override {}

    ENGINE_JSON_FIELDS(weight)
};
