#pragma once

#include <optional>
#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// Opens the back-office channel with the environment's app id.
class BackOffice_AppOpen {
public:
    static constexpr const char* EVENT_NAME = "AppOpen";

    const std::string APP_ID_DEV = "OrbisleQA";
    const std::string APP_ID_PROD = "Orbisle";

    void Send();
    // None (logged) for an environment other than Development and Production.
    std::optional<std::string> Get_AppId() const;
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
