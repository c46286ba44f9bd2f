/*
 * Reports the host's operating system and memory, read once at construction, and hands out a
 * device id. The id comes from the override if one is set, then from the data folder's file, and
 * otherwise is made and written there.
 */
#include "platform/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Platform {

namespace {

// The length must be exactly 32, so a kept id with a trailing newline or an upper-case digit is
// rejected.
bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewDeviceId() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::string id;
    // Four bits per digit give 128 random bits, and the mask keeps the index within 0 to 15.
    for (int i = 0; i < 32; ++i) id += kDigits[device() & 0xfu];
    return id;
}

}  // namespace

DesktopSystemInfo::DesktopSystemInfo() {
    utsname host{};
    if (uname(&host) == 0) operatingSystem = std::string(host.sysname) + " " + host.release;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 on failure, which leaves the size at 0. The product is taken in 64 bits:
    // 4194304 pages of 4096 bytes give 16384 MB.
    if (pages > 0 && pageSize > 0)
        systemMemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string DesktopSystemInfo::DeviceUniqueIdentifier() const {
    if (!deviceUniqueIdentifier.empty()) return deviceUniqueIdentifier;
    const std::filesystem::path file = Engine::Application::PersistentDataPath() / kDeviceIdFile;
    std::string error;
    if (const auto kept = Engine::Files::ReadText(file, &error); kept && IsDeviceId(*kept)) return *kept;
    if (Engine::Files::Exists(file))
        Engine::Debug::LogWarning("[x] SystemInfo >> " + file.string() +
                                  " holds no device id; making a new one");
    const std::string id = NewDeviceId();
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // The temporary that the write goes through is made owner-only while it is still empty; the write keeps
    // its mode, so the id is never readable by others.
    const std::filesystem::path temp = Engine::Files::TempPath(file);
    std::ofstream(temp).close();
    std::filesystem::permissions(
        temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    // The permissions call resets ec, so a failed directory creation shows up here as a missing
    // temporary.
    if (ec || !Engine::Files::DurableReplace(file, Engine::AsBytes(id), &error))
        Engine::Debug::LogError("[x] SystemInfo >> the device id cannot be kept in " + file.string() + ": " +
                                (ec ? ec.message() : error) + "; this run plays as a new player");
    return id;
}

}  // namespace Platform
