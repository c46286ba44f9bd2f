/*
 * Holds the common path of the custom events: SendCustomEvent strips the labels to build the SDK's
 * parameters, makes the call, then has LogLine write the same values for the log. Native events
 * that call the SDK themselves can use LogLine alone.
 */
#include "analytics/devtodev/DevToDevEvent.h"

#include "engine/Log.h"
#include "engine/Text.h"
#include "platform/Platform.h"

namespace Norvanes::Analytics::DevToDevAnalytics {

std::string LogText(const Platform::SdkValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // The kinds with their own wording must be tested before the last branch, which
            // formats whatever is left as a number.
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
                return Engine::Text::Format("{0}", v);
        },
        value);
}

std::string LogLine(const std::string& title, const std::vector<DevToDevParam>& params, const char* tail) {
    std::string line = "[x] ANALYTICS (DevToDev) >> " + title + " >>";
    // A levelId of 5 under the title Quest_Event gives "[x] ANALYTICS (DevToDev) >> Quest_Event >>
    // | levelId = 5".
    for (const DevToDevParam& param : params)
        line += std::string(" | ") + param.label + " = " + LogText(param.value);
    return line + tail;
}

void SendCustomEvent(const char* eventName, const char* title, const std::vector<DevToDevParam>& params,
                     const char* tail) {
    Platform::SdkParameters parameters;
    for (const DevToDevParam& param : params) parameters.emplace_back(param.key, param.value);
    Platform::GameAnalyticsSdk().CustomEvent(eventName, parameters);
    Engine::Debug::Log(LogLine(title, params, tail));
}

}  // namespace Norvanes::Analytics::DevToDevAnalytics
