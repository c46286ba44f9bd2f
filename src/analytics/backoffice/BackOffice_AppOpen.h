#pragma once

#include <string>

namespace Norvanes::Analytics::BackOfficeAnalytics {

// Opens the back-office channel with the environment's app id.
class BackOffice_AppOpen {
public:
    const std::string APP_ID_DEV = "OrbisleQA";
    const std::string APP_ID_PROD = "Orbisle";

    // Opens the channel and, outside Production, switches the library's log on.
    void Send();
    // Production's id in Production, the test id in every other environment.
    std::string Get_AppId() const;
};

}  // namespace Norvanes::Analytics::BackOfficeAnalytics
