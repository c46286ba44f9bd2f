#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "core/modules/TypeKey.h"

// Brings a stored save back in line with the story when the island starts: runs the repair of each save block
// that registered one, in key order (the quests, then the buildings and the characters). The island lends it
// the parts the repairs work on; a repair finds them by type. The repairs work on the live island; the next
// local save records what they change.
class RepairSaveManager {
public:
    // Lends the repairs a part of the island; it must outlive RepairSave.
    template <class T>
    RepairSaveManager& Lend(T& part) {
        parts_[TypeKey<T>()] = const_cast<void*>(static_cast<const void*>(&part));
        return *this;
    }
    // The lent part of that type; throws std::runtime_error naming `what` when none was lent.
    template <class T>
    T& Part(const char* what) const {
        const auto found = parts_.find(TypeKey<T>());
        if (found == parts_.end()) throw std::runtime_error(std::string("RepairSave: no ") + what);
        return *static_cast<T*>(found->second);
    }

    // An error on the way is logged and ends the repair there; what was changed before it stays.
    void RepairSave();

private:
    std::map<const void*, void*> parts_;
};
