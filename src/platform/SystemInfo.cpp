#include "platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace Platform {

DesktopSystemInfo::DesktopSystemInfo() {
    utsname host{};
    if (uname(&host) == 0) operatingSystem = std::string(host.sysname) + " " + host.release;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages > 0 && pageSize > 0)
        systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    std::ifstream machineId("/etc/machine-id");
    std::getline(machineId, deviceUniqueIdentifier);
}

}  // namespace Platform
