#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/modules/TypeKey.h"
#include "core/player_data/BaseData.h"
#include "engine/Json.h"

class RepairSaveManager;

// The blocks of the player save, in the order of their keys in the save's JSON. Modules register them; every
// save holds one block of each. A block is a BaseData record (ENGINE_JSON_FIELDS) read and written whole.
class SaveBlockRegistry {
public:
    // When a save runs the block's own Update and Apply.
    enum Sync : unsigned {
        kNoSync = 0,
        kUpdate = 1,          // SaveUserData::Update, before each local write
        kApply = 2,           // SaveUserData::Apply, at each local write after the update
        kApplyInstalled = 4,  // SaveUserData::ApplyInstalled, when a save is installed whole
    };

    // Where a registration goes: at the end, or just before a block registered earlier.
    struct Place {
        const void* before;  // null: at the end
    };
    template <class Next>
    static Place Before() {
        return {TypeKey<Next>()};
    }

    // One registered block, whatever its type.
    struct Entry {
        const void* type;
        std::string key;
        unsigned sync;
        std::function<std::unique_ptr<BaseData>()> make;
        std::function<std::unique_ptr<BaseData>(const BaseData&)> copy;
        // Null, with `error` set (logged without one), when the JSON is not such a block.
        std::function<std::unique_ptr<BaseData>(const Engine::Json&, std::string*)> read;
        std::function<void(const BaseData&, std::string&)> write;
        std::function<void(RepairSaveManager&)> repair;
        std::function<bool(const BaseData&)> played;
        std::function<std::string(const BaseData&)> summary;
    };

    // What a block registers besides its key and its sync.
    template <class T>
    class Registration {
    public:
        explicit Registration(Entry& entry) : entry_(entry) {}

        // Brings the live island back in line with the story when it starts (RepairSaveManager::RepairSave).
        Registration& Repair(std::function<void(RepairSaveManager&)> repair) {
            entry_.repair = std::move(repair);
            return *this;
        }
        // Reads the block itself: one that reads what it can of a damaged block instead of failing the save.
        Registration& Read(std::function<T(const Engine::Json&)> read) {
            entry_.read = [read = std::move(read)](const Engine::Json& json,
                                                   std::string*) -> std::unique_ptr<BaseData> {
                return std::make_unique<T>(read(json));
            };
            return *this;
        }
        // For the save-conflict check: whether the block shows that the save was played.
        Registration& Played(std::function<bool(const T&)> played) {
            entry_.played = [played = std::move(played)](const BaseData& block) {
                return played(static_cast<const T&>(block));
            };
            return *this;
        }
        // What the save-conflict check's log shows of the block.
        Registration& Summary(std::function<std::string(const T&)> summary) {
            entry_.summary = [summary = std::move(summary)](const BaseData& block) {
                return summary(static_cast<const T&>(block));
            };
            return *this;
        }

    private:
        Entry& entry_;
    };

    // `sync`: Sync flags.
    template <class T>
    Registration<T> Add(std::string key, unsigned sync, Place place = {nullptr}) {
        auto entry = std::make_shared<Entry>();
        entry->type = TypeKey<T>();
        entry->key = std::move(key);
        entry->sync = sync;
        entry->make = [] { return std::make_unique<T>(); };
        entry->copy = [](const BaseData& block) { return std::make_unique<T>(static_cast<const T&>(block)); };
        entry->read = [](const Engine::Json& json, std::string* error) -> std::unique_ptr<BaseData> {
            auto block = Engine::FromJson<T>(json, error);
            if (!block) return nullptr;
            return std::make_unique<T>(std::move(*block));
        };
        entry->write = [](const BaseData& block, std::string& text) {
            text += Engine::ToJsonText(static_cast<const T&>(block));
        };
        Entry& added = *entry;
        Insert(std::move(entry), place);
        return Registration<T>(added);
    }

    const std::vector<std::shared_ptr<Entry>>& Entries() const { return entries_; }

private:
    void Insert(std::shared_ptr<Entry> entry, Place place);

    std::vector<std::shared_ptr<Entry>> entries_;
};
