/*
 * Turns the records of the second save layout into JSON objects and back. A marked record lists
 * its members in Marks(), its serializer builds a member table from that list when constructed,
 * and the LayoutSerializer specialisations lead the generic value writer from a record to its
 * serializer, so nested lists take the same path. ProgressData and IAPHistory bypass the table
 * through WholeRecordSerializer. Reading starts from a default-constructed record, so a member
 * left out on writing comes back as its initialiser, which must therefore stay 0, false or empty
 * text.
 */
#pragma once

#include <string>
#include <vector>

#include "core/model/IAPHistory.h"
#include "core/model/QuestState.h"
#include "core/player_data/ProgressData.h"
#include "core/player_data/layout/ExtendedSaveItemSerializer.h"
#include "engine/Log.h"

// The item records of the member-by-member save layout and their serializers. Marked members are written
// under their wire names and left out while they hold the default of their kind; unmarked records are
// written with the engine's record mapping.

// The records' serializers, named before the records so that the generic value writer finds them inside
// nested members.
struct ABSavesData;
class ABSavesDataSerializer;
struct MyGardenSaveItem;
class MyGardenSaveItemSerializer;
struct MyShopSaveItem;
class MyShopSaveItemSerializer;
struct PetAnimalSaveItem;
class PetAnimalSaveItemSerializer;
struct QuestSaveItem;
class QuestSaveItemSerializer;
struct QuestPackSaveItem;
class QuestSavePackItemSerializer;
struct CharacterSaveItem;
class CharacterSaveItemSerializer;
struct AdsDaySaveItem;
class AdsDaySaveItemSerializer;
struct AdsHistorySaveItem;
class AdsHistorySaveItemSerializer;
class ProgressBlockSerializer;
class IAPHistorySerializer;
// Only names are needed here, so the types may still be incomplete; they must be complete where
// WriteValue or ReadValue is instantiated for them. A marked record without its line here would
// take the engine's mapping instead of its wire names.
SAVE_LAYOUT_SERIALIZER(ABSavesData, ABSavesDataSerializer)
SAVE_LAYOUT_SERIALIZER(MyGardenSaveItem, MyGardenSaveItemSerializer)
SAVE_LAYOUT_SERIALIZER(MyShopSaveItem, MyShopSaveItemSerializer)
SAVE_LAYOUT_SERIALIZER(PetAnimalSaveItem, PetAnimalSaveItemSerializer)
SAVE_LAYOUT_SERIALIZER(QuestSaveItem, QuestSaveItemSerializer)
SAVE_LAYOUT_SERIALIZER(QuestPackSaveItem, QuestSavePackItemSerializer)
SAVE_LAYOUT_SERIALIZER(CharacterSaveItem, CharacterSaveItemSerializer)
SAVE_LAYOUT_SERIALIZER(AdsDaySaveItem, AdsDaySaveItemSerializer)
SAVE_LAYOUT_SERIALIZER(AdsHistorySaveItem, AdsHistorySaveItemSerializer)
SAVE_LAYOUT_SERIALIZER(ProgressData, ProgressBlockSerializer)
SAVE_LAYOUT_SERIALIZER(IAPHistory, IAPHistorySerializer)

struct ABSavesData {
    std::string GroupName;
    int Level = 0;
    int Variant = 0;
    // A new group starts at level and variant 0.
    void SetNewGroup(std::string groupName) {
        GroupName = std::move(groupName);
        Level = 0;
        Variant = 0;
    }
    // After SetNewGroup("a") the level and variant are 0 and are skipped, so the object is
    // {"id":"a"}; reading it gives both zeros back from the initialisers.
    static std::vector<MemberMark<ABSavesData>> Marks() {
        return {Mark("id", &ABSavesData::GroupName), Mark("l", &ABSavesData::Level),
                Mark("v", &ABSavesData::Variant)};
    }
};

struct MyGardenSaveItem {
    std::string Id;
    bool Unlocked = false;
    bool IsAvailable = false;
    int CurrentPourCount = 0;
    int CurrentSeedLevel = 0;
    int LastPourTime = 0;
    int CurrentRewardCount = 0;
    static std::vector<MemberMark<MyGardenSaveItem>> Marks() {
        using S = MyGardenSaveItem;
        // The short names are the stored format: Deserialize matches them exactly and ignores
        // names it does not know, so renaming one makes older values read as defaults without an
        // error.
        return {Mark("id", &S::Id),
                Mark("unlocked", &S::Unlocked),
                Mark("isaval", &S::IsAvailable),
                Mark("cpc", &S::CurrentPourCount),
                Mark("csl", &S::CurrentSeedLevel),
                Mark("lpt", &S::LastPourTime),
                Mark("crc", &S::CurrentRewardCount)};
    }
};

struct MyShopSaveItem {
    std::string Id;
    bool Unlocked = false;
    bool IsAvailable = false;
    bool AvailableInMyShop = false;
    static std::vector<MemberMark<MyShopSaveItem>> Marks() {
        using S = MyShopSaveItem;
        return {Mark("id", &S::Id), Mark("unlocked", &S::Unlocked), Mark("isaval", &S::IsAvailable),
                Mark("avalinmyshop", &S::AvailableInMyShop)};
    }
};

struct PetAnimalSaveItem {
    std::string Id;
    int CurrentProgressCount = 0;
    bool Unlocked = false;
    int CurrentEatingCount = 0;
    int LastEatTime = 0;
    static std::vector<MemberMark<PetAnimalSaveItem>> Marks() {
        using S = PetAnimalSaveItem;
        // Here isaval carries Unlocked, while in the garden and shop records the same wire name
        // carries IsAvailable and unlocked is a name of its own.
        return {Mark("id", &S::Id), Mark("curm3unlcount", &S::CurrentProgressCount),
                Mark("isaval", &S::Unlocked), Mark("currenteatingcount", &S::CurrentEatingCount),
                Mark("lasteattime", &S::LastEatTime)};
    }
};

struct QuestSaveItem {
    std::string Id;
    QuestState Status = QuestState::Locked;  // always written, as an integer
    std::string TimedBuilding;
    int EndTime = 0;  // Unix seconds
    int DurationTotal = 0;
    static std::vector<MemberMark<QuestSaveItem>> Marks() {
        using S = QuestSaveItem;
        // Status is converted to int for writing and read as QuestState. With the usual option a
        // status of integer value 0 would be left out; None keeps it in the object. A null status
        // reads as the zero-valued QuestState, while an absent one keeps Locked.
        return {Mark("id", &S::Id), Mark<int, QuestState>("status", &S::Status, MemberOptions::None),
                Mark("timedbuilding", &S::TimedBuilding), Mark("endtime", &S::EndTime),
                Mark("durationtotal", &S::DurationTotal)};
    }
};

struct QuestPackSaveItem {
    std::string Name;
    bool Current = false;
    int CurrentDay = 0;
    std::vector<QuestSaveItem> Quests;
    std::vector<QuestSaveItem> EventPackQuests;
    static std::vector<MemberMark<QuestPackSaveItem>> Marks() {
        using S = QuestPackSaveItem;
        // A vector never counts as a default, so both lists are written even when empty, as [].
        // Each quest in them passes through QuestSaveItemSerializer; a null element reads as a
        // default quest.
        return {Mark("name", &S::Name), Mark("current", &S::Current), Mark("currentday", &S::CurrentDay),
                Mark("Quests", &S::Quests), Mark("EventPackQuests", &S::EventPackQuests)};
    }
};

// The saved state of an island character.
struct CharacterSaveItem {
    std::string name;
    float x = 0, y = 0, z = 0;
    float rx = 0, ry = 0, rz = 0;  // Euler angles
    std::string prefabname;
    std::string currentskin;
    bool idleenabled = false;
    static std::vector<MemberMark<CharacterSaveItem>> Marks() {
        using S = CharacterSaveItem;
        // Coordinates are skipped on exact equality with 0: a character at (0, 1.5, 0) with no
        // rotation stores only y of the six numbers. A negative zero is skipped too and comes back
        // as positive zero.
        return {Mark("name", &S::name),
                Mark("x", &S::x),
                Mark("y", &S::y),
                Mark("z", &S::z),
                Mark("rx", &S::rx),
                Mark("ry", &S::ry),
                Mark("rz", &S::rz),
                Mark("prefabname", &S::prefabname),
                Mark("currentskin", &S::currentskin),
                Mark("idleenabled", &S::idleenabled)};
    }
};

// One day of rewarded-video views.
struct AdsDaySaveItem {
    int dst = 0;  // the day's stamp
    int dv = 0;   // the videos viewed that day
    static std::vector<MemberMark<AdsDaySaveItem>> Marks() {
        return {Mark("dst", &AdsDaySaveItem::dst), Mark("dv", &AdsDaySaveItem::dv)};
    }
};

struct AdsHistorySaveItem {
    std::vector<AdsDaySaveItem> items;
    static std::vector<MemberMark<AdsHistorySaveItem>> Marks() {
        return {Mark("items", &AdsHistorySaveItem::items)};
    }
};

struct MailSaveItem {
    std::string Name;
    ENGINE_JSON_FIELDS(Name)
};

struct ScheduledFUESaveItem {
    std::string name;
    ENGINE_JSON_FIELDS(name)
};

struct BoostsV3SaveItem {
    // Holds the integer value of a BoosterType, as SavesData casts it, so changing the
    // enumerators' values would change the meaning of stored items.
    int Type = 0;
    int Count = 0;
    int GetBoosterType() const { return Type; }
    ENGINE_JSON_FIELDS(Type, Count)
};

struct InputSaveItem {
    std::string id;
    std::string value;
    ENGINE_JSON_FIELDS(id, value)
};

// These are classes rather than aliases because they are forward-declared above. The inherited
// constructor calls Marks(), and the generic value writer makes a new serializer for each value,
// so a list of ten quests builds the quest table ten times.
class ABSavesDataSerializer : public ExtendedSaveItemSerializer<ABSavesData> {};
class MyGardenSaveItemSerializer : public ExtendedSaveItemSerializer<MyGardenSaveItem> {};
class MyShopSaveItemSerializer : public ExtendedSaveItemSerializer<MyShopSaveItem> {};
class PetAnimalSaveItemSerializer : public ExtendedSaveItemSerializer<PetAnimalSaveItem> {};
class QuestSaveItemSerializer : public ExtendedSaveItemSerializer<QuestSaveItem> {};
class QuestSavePackItemSerializer : public ExtendedSaveItemSerializer<QuestPackSaveItem> {};
class CharacterSaveItemSerializer : public ExtendedSaveItemSerializer<CharacterSaveItem> {};
class AdsDaySaveItemSerializer : public ExtendedSaveItemSerializer<AdsDaySaveItem> {};
class AdsHistorySaveItemSerializer : public ExtendedSaveItemSerializer<AdsHistorySaveItem> {};

// A record without marks, written whole with its own record mapping so that a round trip keeps it.
template <class R>
class WholeRecordSerializer : public BaseSaveItemSerializer<R> {
public:
    void Serialize(Engine::Json* writer, const R* value) const override {
        if (!writer) throw std::invalid_argument("writer");
        if (!value) throw std::invalid_argument("value");
        *writer = Engine::ToJson(*value);
    }
    R Deserialize(const Engine::Json& reader) const override {
        R result;
        if (!reader.is_null()) {
            std::string error;
            auto read = Engine::FromJson<R>(reader, &error);
            // SaveLayoutError is the type an enclosing record's Deserialize catches to put the
            // member's name in front, so a failure in the progress block of SavesData surfaces as
            // "Member 'Progress': " and this text.
            if (!read) throw SaveLayoutError(error);
            result = std::move(*read);
        }
        return result;
    }
};

class ProgressBlockSerializer : public WholeRecordSerializer<ProgressData> {
public:
    ProgressData Deserialize(const Engine::Json& reader) const override {
        // The qualified call binds statically; an unqualified one would call this override again
        // without end.
        ProgressData result = WholeRecordSerializer::Deserialize(reader);
        Engine::Debug::LogError("res.LastUpdateTime = res.SaveTime");
        return result;
    }
};

// The purchase history, with an error line each way.
class IAPHistorySerializer : public WholeRecordSerializer<IAPHistory> {
public:
    void Serialize(Engine::Json* writer, const IAPHistory* value) const override {
        Engine::Debug::LogError("iaph.OnSerialize()");
        WholeRecordSerializer::Serialize(writer, value);
    }
    IAPHistory Deserialize(const Engine::Json& reader) const override {
        IAPHistory result = WholeRecordSerializer::Deserialize(reader);
        // Reached only after a successful read, whereas Serialize logs before the null checks and
        // so leaves a line even when it throws.
        Engine::Debug::LogError("res.OnDeserialize()");
        return result;
    }
};
