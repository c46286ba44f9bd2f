/*
 * Turns the bytes of an asset file into an Asset, choosing the reader by the extension of the file
 * name. For settings files, the "$type" in the document then picks a factory from the registry
 * that AssetTypes::Register fills. A failed read is logged and comes back as null.
 */
#include "engine/Asset.h"

#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace {

std::string_view FileName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The dot stays in the result: "GameSettings.asset" gives ".asset".
std::string_view Extension(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot);
}

// Cuts at the last dot, so "level.01.xml" gives "level.01". A name whose only dot is the leading
// one is kept whole.
std::string Stem(std::string_view fileName) {
    const auto dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot));
}

}  // namespace

std::map<std::string, AssetTypes::Factory, std::less<>>& AssetTypes::Factories() {
    // A function-local static, so types can be registered during static initialisation in any
    // order.
    static detail::NoDestructor<std::map<std::string, Factory, std::less<>>> factories;
    return *factories;
}

void AssetTypes::Add(std::string typeName, Factory factory) {
    // try_emplace leaves an existing entry alone, so registering a type again changes nothing.
    Factories().try_emplace(std::move(typeName), std::move(factory));
}

bool AssetTypes::IsRegistered(const std::string& typeName) {
    return Factories().contains(typeName);
}

std::shared_ptr<SettingsAsset> AssetTypes::MakeSettings(const std::string& bytes, const std::string& where) {
    std::string error;
    const auto parsed = ParseJson(bytes, &error);
    if (!parsed || !parsed->is_object()) {
        // The parser's message is added only when parsing failed; valid JSON such as an array has
        // none.
        Debug::LogError("Settings asset " + where + " is not a JSON object" + (parsed ? "" : ": " + error));
        return nullptr;
    }
    const Json& doc = *parsed;
    const auto type = doc.find("$type");
    if (type == doc.end() || !type->is_string()) {
        Debug::LogError("Settings asset " + where + " has no \"$type\"");
        return nullptr;
    }
    const auto& typeName = type->get_ref<const std::string&>();
    const auto factory = Factories().find(typeName);
    if (factory == Factories().end()) {
        Debug::LogError("Settings asset " + where + " has the unknown type " + typeName);
        return nullptr;
    }
    auto asset = factory->second(doc, error);
    if (!asset) Debug::LogError("Settings asset " + where + " cannot be read as " + typeName + ": " + error);
    return asset;
}

std::shared_ptr<Asset> AssetTypes::Make(const std::string& path, std::string bytes,
                                        const std::string& where) {
    const auto fileName = FileName(path);
    std::shared_ptr<Asset> asset;
    const auto extension = Extension(fileName);
    // The comparison is case-sensitive: ".ASSET" would become a text asset.
    if (extension == ".asset") {
        asset = MakeSettings(bytes, where);
    } else if (extension == ".prefab") {
        std::string error;
        asset = Prefab::Read(bytes, error);
        if (!asset) Debug::LogError("Prefab " + where + " cannot be read: " + error);
    } else {
        asset = std::make_shared<TextAsset>(std::move(bytes));
    }
    // The name is set here because the readers above are not given the path.
    if (asset) asset->name_ = Stem(fileName);
    return asset;
}

}  // namespace Engine
