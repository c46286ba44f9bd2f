#include "tutorial/legacy/TutorialData.h"

#include "engine/Json.h"
#include "engine/Log.h"

namespace FUE_OLD {

namespace {

// The member a step's JSON value names, as text (name or decimal) or as a whole number.
template <class E>
std::optional<E> Member(const Engine::Json& value) {
    if (value.is_string()) return FUE::FUEParams::FromText<E>(value.get_ref<const std::string&>());
    if (value.is_number_unsigned()) return FUE::FUEParams::FromValue<E>(value.get<unsigned long long>());
    return std::nullopt;
}

// Writes the step's member as its value, which the record mapping reads; false when the value names none.
template <class E>
bool ToValue(Engine::Json& step, const char* key, std::string& error) {
    const auto found = step.find(key);
    if (found == step.end() || found->is_null()) return true;
    const std::optional<E> member = Member<E>(*found);
    if (!member) {
        error = std::string(key) + " " + found->dump() + " names no member";
        return false;
    }
    *found = static_cast<int>(*member);
    return true;
}

bool StepsToValues(Engine::Json& json, std::string& error) {
    if (!json.is_object()) return true;
    const auto steps = json.find("stepsData");
    if (steps == json.end() || !steps->is_array()) return true;
    for (std::size_t i = 0; i < steps->size(); ++i) {
        Engine::Json& step = (*steps)[i];
        if (!step.is_object()) continue;
        if (!ToValue<FUE::FUEParams::FUEStepType>(step, "stepType", error) ||
            !ToValue<FUE::FUEParams::FUEStepEndConditionType>(step, "endCondition", error)) {
            error = "stepsData[" + std::to_string(i) + "]." + error;
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<TutorialData> TutorialData::FromJSON(std::string_view text) {
    std::string error;
    std::optional<Engine::Json> json = Engine::ParseJson(text, &error);
    std::optional<TutorialData> data;
    if (json && StepsToValues(*json, error)) data = Engine::FromJson<TutorialData>(*json, &error);
    if (!data) Engine::Debug::LogError("[FUE_OLD] Unreadable tutorial: " + error);
    return data;
}

}  // namespace FUE_OLD
