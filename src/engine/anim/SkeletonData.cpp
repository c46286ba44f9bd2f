/*
 * Turns JSON text into skeleton data and keeps registered data in a map by name. Parse handles
 * syntax errors and hands the parsed value to FromJson, which checks the structure. Neither
 * registers the result, so the caller must pass it to Register before Find can return it.
 */
#include "engine/anim/SkeletonData.h"

#include <map>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/anim/JsonFields.h"
#include "engine/anim/TickList.h"
#include "engine/detail/NoDestructor.h"

namespace Engine {

namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Registry() {
    static detail::NoDestructor<std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>>
        registry;
    return *registry;
}

}  // namespace

// The first match wins when names repeat. The pointer leads into the animations vector, so it
// holds only while this data lives and the vector is unchanged.
const SkeletalAnimation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
    for (const auto& s : skins)
        if (s == skinName) return true;
    return false;
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& json) {
    auto data = std::make_shared<SkeletonData>();
    try {
        if (!json.is_object()) throw std::invalid_argument("not a JSON object");
        // Read before the arrays so that a failure in them can be logged with the name.
        data->name = json.value("name", std::string());
        for (const auto& s : detail::ArrayMember(json, "skins")) data->skins.push_back(s.get<std::string>());
        for (const auto& a : detail::ArrayMember(json, "animations")) {
            // A missing name makes at() throw, which discards the whole data, while a missing
            // duration just becomes 0.
            SkeletalAnimation animation{a.at("name").get<std::string>(), a.value("duration", 0.0f), {}};
            for (const auto& e : detail::ArrayMember(a, "events"))
                animation.events.push_back({e.at("name").get<std::string>(), e.value("time", 0.0f),
                                            e.value("string", std::string())});
            data->animations.push_back(std::move(animation));
        }
    } catch (const std::exception& e) {
        Debug::LogError("Skeleton data '" + data->name + "' could not be read: " + e.what());
        return nullptr;
    }
    return data;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text) {
    std::string error;
    auto json = ParseJson(text, &error);
    if (!json) {
        Debug::LogError("Skeleton data could not be read: " + error);
        return nullptr;
    }
    return FromJson(*json);
}

void SkeletonData::Register(std::shared_ptr<const SkeletonData> data) {
    if (!data) return;
    Application::AddResetHandler("SkeletonData", [] { Registry().clear(); });
    // Replacing an entry leaves holders of the earlier data untouched, as they share its
    // ownership.
    Registry()[data->name] = std::move(data);
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view dataName) {
    auto it = Registry().find(dataName);
    return it != Registry().end() ? it->second : nullptr;
}

}  // namespace Engine
