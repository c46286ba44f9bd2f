#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"

// Reads what it can of the list `key` of a saved island block: a block that is not an object with such a list
// is read as empty, and a record of the wrong shape is left out, each logged ("The saved <blockName> block
// ...", "Saved <recordName> <index> ..."); `keep` may refuse a record, logging why.
template <class Record, class Keep>
std::vector<Record> ReadSavedList(const Engine::Json& json, const char* key, const std::string& listName,
                                  const std::string& blockName, const std::string& recordName, Keep&& keep) {
    std::vector<Record> records;
    const auto list = json.is_object() ? json.find(key) : json.end();
    if (!json.is_object() || (list != json.end() && !list->is_null() && !list->is_array())) {
        Engine::Debug::LogError("The saved " + blockName + " block is not an object with a list " + listName +
                                "; it is read as empty");
        return records;
    }
    if (list == json.end() || list->is_null()) return records;
    records.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string error;
        std::optional<Record> record = Engine::FromJson<Record>((*list)[i], &error);
        const std::string where = "Saved " + recordName + " " + std::to_string(i);
        if (!record)
            Engine::Debug::LogError(where + " cannot be read (" + error + "); it is left out");
        else if (keep(*record, where))
            records.push_back(std::move(*record));
    }
    return records;
}
