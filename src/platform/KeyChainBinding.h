#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// The device keychain: text entries under application keys.
class IKeyChainBinding {
public:
    virtual ~IKeyChainBinding() = default;
    // The entry's text; empty when there is none.
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // Deletes the whole store.
    virtual void DeleteAll() = 0;
};

// Desktop stand-in: the entries live in the file "keyChainStore.dat" of the persistent data folder, as one
// JSON object of texts.
class DesktopKeyChainBinding : public IKeyChainBinding {
public:
    static constexpr const char* kFileName = "keyChainStore.dat";

    std::string GetString(const std::string& key) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteAll() override;

    static std::filesystem::path StorePath();
};

}  // namespace Platform
