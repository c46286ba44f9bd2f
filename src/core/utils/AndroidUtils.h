#pragma once

#include <string>

// Android device helpers: the advertising id and the install referrer.
class AndroidUtils {
public:
    AndroidUtils() = delete;

    // Asks the platform for the advertising id; the answer arrives later through OnGetAdvertisingId.
    static void RequestAdvertisingIdAsync();
    static void OnGetAdvertisingId(const std::string& advertisingId, bool trackingEnabled,
                                   const std::string& error);
    // The stored id; empty before the platform answered.
    static std::string GetAdvertisingId();
    // Marks the referrer as received and returns it; nothing fills it, so it is empty.
    static std::string GetInstallReferrer();
};
