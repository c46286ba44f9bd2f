#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The key-value preference store: ints, floats and strings, kept in memory and persisted as one file in the
// data folder ("playerprefs.json"). Loaded on first use; Save writes the file with the durable replace and
// quitting the application saves too. A key holds one kind of value: a Get of another kind gives the default.
// A broken file logs an error, is kept aside as "playerprefs.json.bad", and the store starts empty.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file when something changed since the last write.
    static void Save();

    // Forgets the in-memory store, unsaved changes included, so the next use reads the file again, as a
    // restart would. Application::Reset and a change of the data folder do the same.
    static void Reload();

    static constexpr const char* kFileName = "playerprefs.json";
};

}  // namespace Engine
