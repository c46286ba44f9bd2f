/*
 * Names the kinds and triggers of a share and the record that carries them to Send.
 */
#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

namespace ShareTypes {
// The names here differ from the texts they send: Game goes out as "GameLocation" and User as
// "AppOptions".
inline constexpr const char* Game = "GameLocation";
inline constexpr const char* User = "AppOptions";
}  // namespace ShareTypes

namespace ShareTrigByTypes {
inline constexpr const char* USER = "user";
inline constexpr const char* GAME = "game";
}  // namespace ShareTrigByTypes

// Each text starts unset, so a report can be sent with only some of them known.
struct ShareContainer {
    std::optional<std::string> Type;
    std::optional<std::string> ScreenSource;
    std::optional<std::string> TrigBy;
};

// A share to the social network ("Share").
class Share_Event {
public:
    static constexpr const char* EVENT_NAME = "Share";
    void Send(const ShareContainer& container);
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
