#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/Bytes.h"
#include "engine/Component.h"
#include "engine/Routine.h"

class UserAccountController;

// The second game-server client; a child component of the Core object. So far it fetches the content
// server's bundle list at start-up and hands over to the initial bundle download.
class Server : public Engine::Component {
public:
    // Seconds of real time a request may take; then it fails with "Request timeout", as when the server is
    // down.
    static constexpr double kRequestTimeout = 30;
    // Reply text (empty after an error) and error text (empty when none).
    using ReplyCallback = std::function<void(const std::string& reply, const std::string& error)>;

    // Binds the client to the account chooser.
    void Init(::UserAccountController* userAccountController);
    // Downloads the bundle list (the stored one serves when none usable comes), then loads the initial
    // bundles; onCompete runs once they are in. A downloaded list is stored once every initial bundle has
    // arrived at the version it names; one that fell back to a cached version leaves the stored list.
    // Without any readable list the connection popup offers to start over; while that retry runs, and at
    // least a second, the start screen says it is connecting.
    void EnterGame(std::function<void(bool)> onCompete);
    // GET of base address + "v2/" + path. In Production an address that is not https is refused (logged; the
    // callback gets an error).
    void Get(const std::string& path, ReplyCallback callBack, std::size_t maxReplySize = 0);
    // The server's time in whole Unix seconds, or none when the request failed or the reply cannot be read
    // (no positive "data" in milliseconds; logged as an error). Calls back once on every outcome.
    void GetTime(std::function<void(std::optional<int>)> callBack);
    // The seconds of a "gettime" reply; nullopt when it cannot be read.
    static std::optional<int> ParseTime(const std::string& reply);

private:
    // A reply longer than maxReplySize bytes (when above 0) fails.
    Engine::Routine GetRoutine(std::string url, ReplyCallback callBack, std::size_t maxReplySize);
    void DownloadBundleList(std::function<void(bool)> onCompete);
    void OnDownloadBundleList(std::function<void(bool)> onCompete);
    // The first-load popup, once the last retry has shown itself long enough; its button retries.
    Engine::Routine OfferFirstLoadRetry(std::function<void(bool)> onCompete);

    ::UserAccountController* _accController = nullptr;
    Engine::Bytes _bundleList;
    double _retryShownUntil = 0;  // unscaled time
};
