#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/Json.h"
#include "engine/Object.h"

namespace Engine {

class AssetBundle;

// An asset taken from a bundle or from the built-in resources. Unloading a bundle together with the assets
// taken from it marks them destroyed (IsDestroyed, Ref<T>), as for any engine object.
class Asset : public Object {
public:
    // The asset's file name without its extension.
    const std::string& Name() const { return name_; }

private:
    friend class AssetBundle;
    friend class AssetTypes;
    void Destroy() { MarkDestroyed(); }

    std::string name_;
};

// Any asset file that is not a settings asset (level files, XML, JSON, plain text), its bytes as stored.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// A settings record stored as a ".asset" file: a JSON object whose "$type" member names the record type and
// whose other members are the record's fields, read with the engine's record mapping (FromJson):
//
//   {"$type": "GameSettings", "maxHearts": 5, "environment": 0}
//
//   struct GameSettings : Engine::SettingsAsset {
//       static constexpr std::string_view TypeName = "GameSettings";
//       int maxHearts = 5;
//       int environment = 0;
//       ENGINE_JSON_FIELDS(maxHearts, environment)
//   };
class SettingsAsset : public Asset {};

template <class T>
concept NamedSettingsAsset = std::is_base_of_v<SettingsAsset, T> && detail::JsonRecord<T> && requires {
    std::string_view(T::TypeName);
};

// The settings types by their "$type" name. A getter for a named type registers it on first use; types that
// are only asked for through a base class (an interface, SettingsAsset) are registered at start-up.
class AssetTypes {
public:
    // Makes the asset from the whole document, or gives null with `error` set.
    using Factory = std::function<std::shared_ptr<SettingsAsset>(const Json& doc, std::string& error)>;

    // A type that reads itself (a graph of objects made by class name); the first registration wins.
    static void Register(std::string typeName, Factory factory) {
        Add(std::move(typeName), std::move(factory));
    }
    // After the mapping, a record that has `std::string Check() const` is refused when that names a
    // member (the first unsound one); a sound record that has `void SetData()` then builds what it derives
    // from its members.
    template <NamedSettingsAsset T>
    static void Register() {
        Add(std::string(T::TypeName),
            [](const Json& doc, std::string& error) -> std::shared_ptr<SettingsAsset> {
                auto record = FromJson<T>(doc, &error);
                if (!record) return nullptr;
                if constexpr (requires(const T& read) { std::string(read.Check()); }) {
                    const std::string member = record->Check();
                    if (!member.empty()) {
                        error = "unsound " + member;
                        return nullptr;
                    }
                }
                if constexpr (requires(T & read) { read.SetData(); }) record->SetData();
                return std::make_shared<T>(std::move(*record));
            });
    }
    template <class T>
    static void RegisterIfNamed() {
        if constexpr (NamedSettingsAsset<T>) Register<T>();
    }
    static bool IsRegistered(const std::string& typeName);

    // Makes the asset of the file at `path` ("/"-separated): a settings asset for ".asset" files, an object
    // template for ".prefab" files (engine/Prefab.h; null, with an error logged, when it is unsound), a text
    // asset for any other. Null, with an error logged, for a settings asset that is not a JSON object, has no
    // "$type", names an unknown type or does not fit its type. `where` names the file in log lines.
    static std::shared_ptr<Asset> Make(const std::string& path, std::string bytes, const std::string& where);

private:
    static void Add(std::string typeName, Factory factory);
    static std::map<std::string, Factory, std::less<>>& Factories();
    static std::shared_ptr<SettingsAsset> MakeSettings(const std::string& bytes, const std::string& where);
};

}  // namespace Engine
