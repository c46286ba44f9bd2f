#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/modules/TypeKey.h"
#include "core/player_data/BaseData.h"
#include "engine/JsonFwd.h"

// The whole player save: the content of the local save file and the state stored on the game server. It holds
// one block of each that the modules registered (GameModule::SaveBlocks), in the order of their keys.
class SaveUserData {
public:
    // New blocks.
    SaveUserData();
    SaveUserData(const SaveUserData& other);
    SaveUserData& operator=(const SaveUserData& other);
    SaveUserData(SaveUserData&&) noexcept;
    SaveUserData& operator=(SaveUserData&&) noexcept;
    ~SaveUserData();

    // The block of that type; throws std::logic_error when no module registered it.
    template <class T>
    T& Block() {
        return static_cast<T&>(Find(TypeKey<T>()));
    }
    template <class T>
    const T& Block() const {
        return static_cast<const T&>(const_cast<SaveUserData*>(this)->Find(TypeKey<T>()));
    }

    // Runs Update of the blocks registered for it, in key order.
    void Update();
    // Runs Apply of the blocks registered for it, in key order.
    void Apply();
    // Runs Apply of the blocks that are applied on their own when a save is installed (the quest block).
    void ApplyInstalled();
    // No effect.
    void Fix() {}
    // No block that can tell says that the save was played (a fresh save).
    bool Fresh() const;
    // What the blocks show of the save in the save-conflict check's log, separated by spaces.
    std::string Summary() const;

    // The save's JSON text: the blocks, then the kept members.
    std::string ToString() const;
    // The save in a JSON object; an absent or null block is new. Its top-level members that no block of
    // this build reads are kept, to be written back (a newer build's blocks outlive a round trip through
    // this one). nullopt, with `error` set, when a block does not read.
    static std::optional<SaveUserData> Read(const Engine::Json& json, std::string* error = nullptr);

    struct Slot;

private:
    BaseData& Find(const void* type);

    std::vector<Slot> blocks_;
    // Key and compact JSON text of each kept member, in the order they were read.
    std::vector<std::pair<std::string, std::string>> keptMembers_;
};
