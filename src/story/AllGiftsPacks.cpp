/*
 * Reads the gift packs asset from JSON, writes it back, finds packs by name and grants their
 * gifts. Reading goes down from AllGiftsPacks::Read through ReadAnyPack and ReadPack to ReadGift,
 * and an error on any level rejects the whole asset, each level putting its position in front of
 * the message. A plain pack grants all its gifts, a weighted one a single random gift, both
 * through SaveOnce. RegisterGiftAssets makes the gift classes and the asset type known, so it has
 * to run before such an asset is loaded.
 */
#include "story/AllGiftsPacks.h"

#include <cmath>
#include <functional>
#include <type_traits>

#include "core/Core.h"
#include "core/content/AssetBundlesLoader.h"
#include "core/player_data/StorageController.h"
#include "engine/Log.h"
#include "engine/detail/NoDestructor.h"
#include "story/NodeRegistry.h"

namespace {

using Assets::Scripts::Cutscene::NodeRegistry;

constexpr const char* kOwner = "[x] AllGiftsPacks >> ";

template <class Gift>
Gift* GiftAt(const std::vector<std::shared_ptr<Gift>>& list, int index) {
    // The size is compared as an int, so a negative index is caught instead of wrapping to a huge
    // unsigned one. The list keeps owning the gift returned.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// The gift of `json`, of class Gift; null, with `error` saying why, for any other entry or an unsound field.
template <class Gift>
std::shared_ptr<Gift> ReadGift(const Engine::Json& json, std::string& error) {
    auto node = NodeRegistry::Make<GiftNode>(json, error);
    if (!node) return nullptr;
    // Narrows the node to the class the pack holds; a known gift without a weight fails here when
    // it sits in a weighted pack.
    auto gift = std::dynamic_pointer_cast<Gift>(node);
    if (!gift) {
        error = node->ClassName() + " is not a weighted gift";
        return nullptr;
    }
    if (gift->value < 0) {
        error = "value " + std::to_string(gift->value) + " is negative";
        return nullptr;
    }
    // Asked through the interface, so plain and weighted currency gifts share the check. An enum
    // read from data can hold a number that matches no enumerator, hence the test against both
    // accepted values.
    if (const auto* currency = dynamic_cast<const ICurrencyGift*>(gift.get())) {
        const auto type = currency->ValueType();
        if (type != SoftCurrencyType::Coins && type != SoftCurrencyType::Runes) {
            error = "valueType " + std::to_string(static_cast<int>(type)) + " is no currency";
            return nullptr;
        }
    }
    if constexpr (std::is_same_v<Gift, WeightedGiftNode>) {
        // The negated comparison rejects NaN as well as negative weights, and isfinite adds
        // infinity. A weight of 0 passes.
        if (!(gift->weight >= 0) || !std::isfinite(gift->weight)) {
            error = "weight " + std::to_string(gift->weight) + " is negative";
            return nullptr;
        }
    }
    return gift;
}

template <class Pack>
std::shared_ptr<BasePack> ReadPack(const Engine::Json& json, std::string& error) {
    auto pack = std::make_shared<Pack>();
    if (const auto name = json.find("giftsName"); name != json.end() && !name->is_null()) {
        if (!name->is_string()) {
            error = "giftsName is not a text";
            return nullptr;
        }
        pack->giftsName = name->get<std::string>();
    }
    const auto list = json.find("giftList");
    // A missing or null list gives an empty pack, not an error; a missing name likewise keeps the
    // default.
    if (list == json.end() || list->is_null()) return pack;
    if (!list->is_array()) {
        error = "giftList is not a list";
        return nullptr;
    }
    using Gift = typename decltype(pack->giftList)::value_type::element_type;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string problem;
        auto gift = ReadGift<Gift>((*list)[i], problem);
        if (!gift) {
            // Positions count from 1. A bad third gift in the second pack is reported as
            // "giftsPacks 2: giftList 3: " followed by the reason.
            error = "giftList " + std::to_string(i + 1) + ": " + problem;
            return nullptr;
        }
        pack->giftList.push_back(std::move(gift));
    }
    return pack;
}

std::shared_ptr<BasePack> ReadAnyPack(const Engine::Json& json, std::string& error) {
    // For anything but an object the end iterator stands in, so the next test covers a wrong
    // entry, a missing type and a type that is not text.
    const auto type = json.is_object() ? json.find("$type") : json.end();
    if (type == json.end() || !type->is_string()) {
        error = "is no pack with a \"$type\"";
        return nullptr;
    }
    const auto& className = type->get_ref<const std::string&>();
    if (className == GiftsPack::ClassName) return ReadPack<GiftsPack>(json, error);
    if (className == WeightedGiftsPack::ClassName) return ReadPack<WeightedGiftsPack>(json, error);
    error = "names the unknown pack class " + className;
    return nullptr;
}

template <class Pack>
Engine::Json WritePack(const Pack& pack) {
    // Uses the same keys ReadPack looks up, so the two have to change together. ClassName comes
    // from the template argument, which is why callers pass the concrete pack class.
    Engine::Json gifts = Engine::Json::array();
    for (const auto& gift : pack.giftList) gifts.push_back(NodeRegistry::Write(*gift));
    Engine::Json json;
    json["$type"] = std::string(Pack::ClassName);
    json["giftsName"] = pack.giftsName;
    json["giftList"] = std::move(gifts);
    return json;
}

// All of a pack's grants reach the file in one write.
void SaveOnce(const std::function<void()>& grant) {
    StorageController* storage = Core::Instance()->StorageController();
    // Made before the grant and alive until after SaveAll, so saves the gifts ask for themselves
    // fall within its scope too.
    StorageController::DeferredSave oneWrite(*storage);
    grant();
    storage->SaveAll();
}

}  // namespace

GiftNode* GiftsPack::GetGift(int index) const {
    return GiftAt(giftList, index);
}

void GiftsPack::ApplyAllGifts() {
    SaveOnce([this] {
        // The count is fixed up front and gifts are reached by index, so a gift appended during
        // the grant is neither applied nor able to break the loop.
        const std::size_t count = giftList.size();
        for (std::size_t i = 0; i < count; ++i) giftList[i]->ApplyGift();
    });
}

GiftNode* WeightedGiftsPack::GetGift(int index) const {
    return GiftAt(giftList, index);
}

WeightedCollection<WeightedGiftNode*>& WeightedGiftsPack::Gifts() {
    // Built on first use and then kept. It holds plain pointers into giftList, so gifts added
    // later are not drawn, and a gift must not leave the list once this exists.
    if (!gifts_) {
        gifts_ = std::make_unique<WeightedCollection<WeightedGiftNode*>>();
        for (const auto& gift : giftList) gifts_->Collection().push_back(gift.get());
    }
    return *gifts_;
}

void WeightedGiftsPack::ApplyAllGifts() {
    // Tested before the draw, so the random pick has at least one gift to choose from and nothing
    // is saved for an empty pack.
    if (giftList.empty()) {
        Engine::Debug::LogError(std::string(kOwner) + "the weighted pack " + giftsName + " has no gifts");
        return;
    }
    WeightedGiftNode* gift = Gifts().GetRandomWeightedItem();
    SaveOnce([gift] { gift->ApplyGift(); });
}

std::shared_ptr<AllGiftsPacks> AllGiftsPacks::Read(const Engine::Json& doc, std::string& error) {
    auto asset = std::make_shared<AllGiftsPacks>();
    if (!doc.is_object()) {
        error = "is not an object";
        return nullptr;
    }
    const auto list = doc.find("giftsPacks");
    // A document without packs is valid and gives an empty asset; null is returned only together
    // with an error text.
    if (list == doc.end() || list->is_null()) return asset;
    if (!list->is_array()) {
        error = "giftsPacks is not a list";
        return nullptr;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string problem;
        auto pack = ReadAnyPack((*list)[i], problem);
        if (!pack) {
            error = "giftsPacks " + std::to_string(i + 1) + ": " + problem;
            return nullptr;
        }
        asset->giftsPacks.push_back(std::move(pack));
    }
    return asset;
}

Engine::Json AllGiftsPacks::Write() const {
    Engine::Json packs = Engine::Json::array();
    for (const auto& pack : giftsPacks) {
        // The casts pick the concrete class WritePack needs. A new pack class needs a branch here
        // and one in ReadAnyPack, or it will not survive writing and reading.
        if (const auto* plain = dynamic_cast<const GiftsPack*>(pack.get()))
            packs.push_back(WritePack(*plain));
        if (const auto* weighted = dynamic_cast<const WeightedGiftsPack*>(pack.get()))
            packs.push_back(WritePack(*weighted));
    }
    Engine::Json json;
    json["$type"] = std::string(TypeName);
    json["giftsPacks"] = std::move(packs);
    return json;
}

AllGiftsPacks& AllGiftsPacks::Game() {
    auto asset = Core::Instance()->AssetBundlesLoader()->GetSettingsAsset<AllGiftsPacks>("settings", "",
                                                                                         kAssetName, "asset");
    if (asset) return *asset;
    Engine::Debug::LogError(std::string(kOwner) + "the asset " + kAssetName +
                            " cannot be loaded; no gift packs");
    // Callers get a reference in either case. This one empty asset serves each failed load, and
    // GetPack on it gives null for any key.
    static Engine::detail::NoDestructor<AllGiftsPacks> none;
    return *none;
}

BasePack* AllGiftsPacks::GetPack(const std::string& key) {
    // The index is built on the first lookup, so packs added afterwards are not found. A flag
    // marks it as built because an asset without packs leaves the map empty.
    if (!mapped_) {
        mapped_ = true;
        for (const auto& pack : giftsPacks) {
            // With two packs of the same name, try_emplace keeps the first and reports false for
            // the second, which stays in giftsPacks but cannot be reached by name.
            if (gifts_.try_emplace(pack->giftsName, pack.get()).second)
                Engine::Debug::Log(kOwner + pack->giftsName);
            else
                Engine::Debug::LogError(std::string(kOwner) + "a second pack is named " + pack->giftsName +
                                        "; the first keeps the name");
        }
    }
    const auto found = gifts_.find(key);
    return found == gifts_.end() ? nullptr : found->second;
}

void RegisterGiftAssets() {
    // A function-local static runs the lambda once, so repeated calls register nothing twice.
    static const bool registered = [] {
        NodeRegistry::Register<CurrencyGiftNode>();
        NodeRegistry::Register<LivesGiftNode>();
        NodeRegistry::Register<WeightedCurrencyGift>();
        NodeRegistry::Register<WeightedLivesNode>();
        Engine::AssetTypes::Register(
            std::string(AllGiftsPacks::TypeName), [](const Engine::Json& doc, std::string& error) {
                return std::shared_ptr<Engine::SettingsAsset>(AllGiftsPacks::Read(doc, error));
            });
        return true;
    }();
    (void)registered;
}
