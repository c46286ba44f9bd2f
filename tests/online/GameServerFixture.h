#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/player_data/StorageController.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "online/GameServer.h"
#include "online/GameServerAPI.h"
#include "online/GameServerUpdater.h"
#include "support/CoreFixture.h"

// A started Core (a direct start unless DirectStart says otherwise) and a game-server client of the test's
// own over a transport object that lives for the whole run. The replies are scripted at the in-process
// server; what the client sent is read back from its request log.
class GameServerFixture : public CoreFixture {
public:
    using Reply = DevServer::ScriptedReply;

    static Reply LoginReply(const std::string& id, const std::string& token, const std::string& reason = "") {
        return {Reply::Kind::Ok, R"({"id":")" + id + R"(","token":")" + token + R"(","session":"session-)" +
                                     id + R"(","reason":")" + reason + R"(","ab":["a","b"]})"};
    }

protected:
    void SetUp() override {
        CoreFixture::SetUp();
        DirectStarter::isDirectStart = DirectStart();
        core = StartEntry();
        storage = core->StorageController();
        Engine::GameObject* transport = Engine::GameObject::Create("GameServerAPI");
        api = transport->AddComponent<GameServerAPI>();
        transport->AddComponent<GameServerUpdater>()->SetEnabled(false);
        Engine::DontDestroyOnLoad(transport);  // with Core, for the whole run
    }

    // A full start-up, with the scene loader, when false.
    virtual bool DirectStart() const { return true; }

    // The client, made from the stored game id and token.
    GameServer& MakeServer() {
        server.emplace(api, storage);
        return *server;
    }
    // The client of the device's own account, "device-id" with "device-token", not yet logged in.
    GameServer& MakeDeviceAccountServer() {
        storage->SetGameId("device-id");
        storage->SetGameToken("device-token");
        return MakeServer();
    }

    DevServer& Game() { return content.server(); }
    std::vector<DevServer::RecordedRequest> Sent(const std::string& op) {
        std::vector<DevServer::RecordedRequest> sent;
        for (auto& request : Game().Requests())
            if (request.path == "/v2/" + op) sent.push_back(std::move(request));
        return sent;
    }
    static Engine::Json Body(const DevServer::RecordedRequest& request) {
        return Engine::ParseJson(request.body).value_or(Engine::Json());
    }
    // The accounts whose saves were loaded, by their sessions ("session-" + id).
    std::vector<std::string> LoadedFor() {
        const std::string prefix = "Session session-";
        std::vector<std::string> accounts;
        for (const auto& request : Sent("state.load")) {
            const std::string authorization = request.Header("Authorization");
            accounts.push_back(authorization.starts_with(prefix) ? authorization.substr(prefix.size()) : "");
        }
        return accounts;
    }
    // The bubble level of each uploaded save.
    std::vector<int> UploadedLevels() {
        std::vector<int> levels;
        for (const auto& request : Sent("state.save"))
            levels.push_back(
                Engine::JsonNode(Body(request))["state"]["progressData"]["BubblesLevel"].AsInt());
        return levels;
    }
    bool StepUntilUploads(std::size_t count) {
        return TestSupport::StepUntilNetwork([&] { return UploadedLevels().size() == count; });
    }

    Core* core = nullptr;
    StorageController* storage = nullptr;
    GameServerAPI* api = nullptr;
    std::optional<GameServer> server;
};
