/*
 * Keeps the save blocks in order, refusing a key or a type that is already present. Both errors
 * are thrown before the list changes, so a failed insert leaves it as it was.
 */
#include "core/modules/SaveBlockRegistry.h"

#include <algorithm>
#include <stdexcept>

void SaveBlockRegistry::Insert(std::shared_ptr<Entry> entry, Place place) {
    const auto same = [&entry](const auto& e) { return e->key == entry->key || e->type == entry->type; };
    if (std::any_of(entries_.begin(), entries_.end(), same))
        throw std::logic_error("SaveBlockRegistry: the block " + entry->key + " is registered twice");
    if (!place.before) {
        entries_.push_back(std::move(entry));
        return;
    }
    const auto next = std::find_if(entries_.begin(), entries_.end(),
                                   [&place](const auto& e) { return e->type == place.before; });
    if (next == entries_.end())
        throw std::logic_error("SaveBlockRegistry: the block " + entry->key +
                               " is placed before a block that is not registered");
    // Inserting at the found block shifts it back: placing B before C in A, C gives A, B, C.
    entries_.insert(next, std::move(entry));
}
