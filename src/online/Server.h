#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Bytes.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/JsonFwd.h"
#include "engine/Routine.h"
#include "online/BaseServerResponce.h"
#include "store/MobileStorePaymentSystem.h"

namespace Engine {
class WebRequest;
}  // namespace Engine
class IGameServerCredentials;
class UserAccountController;

// The second game-server client; a child component of the Core object. It sends plain text: each request
// ends by calling its callback with the reply text and the error text, and the caller reads the text. It
// fetches the bundle list and checks the app version at start-up, asks the server's time, the offer and
// event lists and the state, and records purchases.
class Server : public Engine::Component, public IPurchaseLog, public IPaymentsReport {
public:
    // Seconds of real time a request may take; then it fails with "Request timeout", as when the server is
    // down.
    static constexpr double kRequestTimeout = 30;
    // Seconds from a state-check reply to the next check.
    static constexpr float CHECK_UPDATE_TIME = 20;
    // Reply text (empty after an error) and error text (empty when none).
    using ReplyCallback = std::function<void(const std::string& reply, const std::string& error)>;
    using Headers = std::map<std::string, std::string>;

    // The server's newest build number for the platform and the least one it still serves.
    struct VersionNumbers {
        int latest = 0;
        int least = 0;
    };

    // Binds the client to the account chooser.
    void Init(::UserAccountController* userAccountController);
    // Downloads the bundle list (the stored one serves when none usable comes), then loads the initial
    // bundles; onCompete runs once they are in. A downloaded list is stored once every initial bundle has
    // arrived at the version it names; one that fell back to a cached version leaves the stored list.
    // Without any readable list the connection popup offers to start over; while that retry runs, and at
    // least a second, the start screen says it is connecting. The version check starts at the same time.
    void EnterGame(std::function<void(bool)> onCompete);

    // GET of base address + "v2/" + path. In Production an address that is not https is refused (logged; the
    // callback gets an error).
    void Get(const std::string& path, ReplyCallback callBack, std::size_t maxReplySize = 0);
    // POST of the data's UTF-8 bytes ("{}" when it is empty) with the headers and "Content-Type":
    // "application/json"; the callback as for Get.
    void Post(const std::string& path, const std::string& data, Headers headers, ReplyCallback callBack);
    // The same with the object's text; a null object sends "{}".
    void Post(const std::string& path, const Engine::Json& data, Headers headers, ReplyCallback callBack);
    // Post without "Authorization".
    void Request(const std::string& path, const Engine::Json& data, ReplyCallback callBack);
    // Get of the path.
    void Request(const std::string& path, ReplyCallback callBack);
    // Post with "Authorization": the account chooser's scheme word, a blank and its token.
    void RequestWithAuth(const std::string& path, const Engine::Json& data, ReplyCallback callBack);
    void RequestWithAuth(const std::string& path, const std::string& data, ReplyCallback callBack);
    // Post with "Authorization" from the account when one is given: its Facebook credential when
    // useFBAuthIsExists, else its Session one.
    void RequestWithAuth(const std::string& path, const std::string& data,
                         const IGameServerCredentials* authAccount, bool useFBAuthIsExists,
                         ReplyCallback callBack);

    // "versions": a build below the least served one opens the hard update popup, which never runs the
    // continuation; one below the newest opens the soft one, which runs it when it closes; otherwise, and
    // when the reply cannot be read (logged), the continuation runs at once. No reply: nothing runs.
    void CheckVersion(std::function<void()> continuation);
    // The platform's numbers of a "versions" reply; none (with the reason in `error`) when it is not an
    // object whose "data" holds both as whole numbers, in text or as numbers.
    static std::optional<VersionNumbers> ParseVersions(const std::string& reply,
                                                       std::string* error = nullptr);

    // The offer list: (true, reply) when a reply came, else (false, reply or empty text).
    void GetSpecialOffers(std::function<void(bool, const std::string&)> callback);
    // The server's time in whole Unix seconds, or none when the request failed or the reply cannot be read
    // (no positive "data" in milliseconds; logged as an error). Calls back once on every outcome.
    void GetTime(std::function<void(std::optional<int>)> callBack);
    // The seconds of a "gettime" reply; nullopt when it cannot be read.
    static std::optional<int> ParseTime(const std::string& reply);
    // Records a completed purchase ("log", action "payment") under the game account's session; without a
    // session nothing is sent. The reply is ignored.
    void SaveMoney(const std::string& id, const std::string& money, const std::string& code,
                   const std::string& usd) override;
    // The event list for the level and the daily logins, each sent when given: (reply not empty, reply).
    void GetEvents(std::function<void(bool, const std::string&)> callback,
                   std::optional<int> match3Level = {}, std::optional<int> dailyLogins = {});
    // "state.check" now; 20 s after its reply, whatever it was, it runs again.
    void CheckServer() override;
    // CheckServer after that many seconds.
    void DelayedCheckServer(float seconds) override;
    // "notifications.enqueue" with the template and, when above 0, the time-out in seconds.
    void SheduleFbNotification(const std::string& key, int timeInSeconds);
    // "state.save" with the body.
    void PostSave(const std::string& body, ReplyCallback callback);
    // The lost-connection popup in its first-load form; its result runs onReconnect.
    void ShowLostConnectionPopup(std::function<void()> onReconnect);

    // A state check came back empty or not Ok; raised with no data.
    Engine::Event<const Engine::Json*> OnCheckServer;
    // The "payments" array of an Ok state check that has one.
    Engine::Event<const Engine::Json&> OnPayments;
    Engine::Event<const Engine::Json&>& PaymentsReported() override { return OnPayments; }
    // The waiting lives requests and gifts after a state check that found any.
    std::function<void(int)> UpdateMessangesCount;

private:
    void Update() override;

    // Sends the request from Core, whose object carries this one: Core starts the first request from its
    // creation, before the engine has switched on the child objects. A reply longer than maxReplySize bytes
    // (when above 0) fails.
    void Send(std::shared_ptr<Engine::WebRequest> request, ReplyCallback callBack,
              std::size_t maxReplySize = 0);
    Engine::Routine SendRoutine(std::shared_ptr<Engine::WebRequest> request, ReplyCallback callBack,
                                std::size_t maxReplySize);
    Engine::Routine DelayedCheckRoutine(float seconds);
    void DownloadBundleList(std::function<void(bool)> onCompete);
    void OnDownloadBundleList(std::function<void(bool)> onCompete);
    // The first-load popup, once the last retry has shown itself long enough; its button retries.
    Engine::Routine OfferFirstLoadRetry(std::function<void(bool)> onCompete);
    void OnCheckServerReply(const std::string& reply, const std::string& error);
    void ReportPayments(const std::string& reply);

    ::UserAccountController* _accController = nullptr;
    Headers _cashedHeaders;
    Engine::Bytes _bundleList;
    CheckResponce _checkRespone;
    bool _receiverIsStarted = false;
    float _receiverTimer = 0;
    double _retryShownUntil = 0;  // unscaled time
};
