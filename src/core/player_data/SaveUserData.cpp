/*
 * Holds the save as a list of type-erased blocks, each paired with the registry entry whose
 * functions make, copy, read and write it. No block type is named here; typed access goes through
 * Find, which matches the type key. Read and ToString mirror each other: top-level members that
 * match no entry travel as raw text from one to the other.
 */
#include "core/player_data/SaveUserData.h"

#include <algorithm>

#include "core/modules/GameModule.h"
#include "core/modules/SaveBlockRegistry.h"
#include "engine/Json.h"

// Shares ownership of the entry, so the block's functions stay available as long as the block
// does.
struct SaveUserData::Slot {
    std::shared_ptr<const SaveBlockRegistry::Entry> entry;
    std::unique_ptr<BaseData> block;
};

namespace {

const std::vector<std::shared_ptr<SaveBlockRegistry::Entry>>& Registered() {
    return GameModule::SaveBlocks().Entries();
}

}  // namespace

SaveUserData::SaveUserData() {
    for (const auto& entry : Registered()) blocks_.push_back({entry, entry->make()});
}

// Blocks are cloned through their entries, so changing the copy leaves the original alone; only
// the entries are shared.
SaveUserData::SaveUserData(const SaveUserData& other) : keptMembers_(other.keptMembers_) {
    for (const Slot& slot : other.blocks_) blocks_.push_back({slot.entry, slot.entry->copy(*slot.block)});
}

SaveUserData& SaveUserData::operator=(const SaveUserData& other) {
    // The copy is finished before the move assignment takes it over, so a block copy that throws
    // leaves this save unchanged.
    if (this != &other) *this = SaveUserData(other);
    return *this;
}

SaveUserData::SaveUserData(SaveUserData&&) noexcept = default;
SaveUserData& SaveUserData::operator=(SaveUserData&&) noexcept = default;
SaveUserData::~SaveUserData() = default;

BaseData& SaveUserData::Find(const void* type) {
    for (Slot& slot : blocks_)
        if (slot.entry->type == type) return *slot.block;
    throw std::logic_error("SaveUserData: no module registered this save block");
}

void SaveUserData::Update() {
    for (Slot& slot : blocks_)
        if (slot.entry->sync & SaveBlockRegistry::kUpdate) slot.block->Update();
}

void SaveUserData::Apply() {
    for (Slot& slot : blocks_)
        if (slot.entry->sync & SaveBlockRegistry::kApply) slot.block->Apply();
}

void SaveUserData::ApplyInstalled() {
    for (Slot& slot : blocks_)
        if (slot.entry->sync & SaveBlockRegistry::kApplyInstalled) slot.block->Apply();
}

// Blocks without a played function have no say; if none has one, the save counts as fresh.
bool SaveUserData::Fresh() const {
    return std::none_of(blocks_.begin(), blocks_.end(), [](const Slot& slot) {
        return slot.entry->played && slot.entry->played(*slot.block);
    });
}

std::string SaveUserData::Summary() const {
    std::string text;
    for (const Slot& slot : blocks_) {
        if (!slot.entry->summary) continue;
        if (!text.empty()) text += ' ';
        text += slot.entry->summary(*slot.block);
    }
    return text;
}

std::string SaveUserData::ToString() const {
    std::string text = "{";
    const auto member = [&text](const std::string& key) {
        // A size of 1 means only the opening brace is there, so the first member gets no comma,
        // whether it is a block or a kept member.
        if (text.size() > 1) text += ',';
        text += Engine::ToJsonText(key);
        text += ':';
    };
    for (const Slot& slot : blocks_) {
        member(slot.entry->key);
        slot.entry->write(*slot.block, text);
    }
    for (const auto& [key, value] : keptMembers_) {
        member(key);
        // The value is JSON text already; passing it through ToJsonText as the key is would turn
        // it into a quoted string.
        text += value;
    }
    text += '}';
    return text;
}

std::optional<SaveUserData> SaveUserData::Read(const Engine::Json& json, std::string* error) {
    if (!json.is_object()) {
        if (error) *error = "a save is a JSON object";
        return std::nullopt;
    }
    // Starts from new blocks and replaces those found in the JSON, so a skipped one keeps its
    // initial state.
    SaveUserData save;
    for (Slot& slot : save.blocks_) {
        const auto found = json.find(slot.entry->key);
        if (found == json.end() || found->is_null()) continue;
        std::string blockError;
        auto block = slot.entry->read(*found, error ? &blockError : nullptr);
        if (!block) {
            if (error) *error = slot.entry->key + ": " + blockError;
            return std::nullopt;
        }
        slot.block = std::move(block);
    }
    for (const auto& member : Engine::JsonNode(json).Members()) {
        const std::string& key = member.first;
        // A known key with a null value is not kept either; otherwise ToString would write that
        // key twice, once from the new block and once from here.
        const bool known = std::any_of(save.blocks_.begin(), save.blocks_.end(),
                                       [&key](const Slot& slot) { return slot.entry->key == key; });
        if (!known) save.keptMembers_.emplace_back(key, Engine::DumpJson(*member.second.Raw()));
    }
    return save;
}
