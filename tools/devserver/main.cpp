/*
 * Command line of the local server, with two modes. With "events" as first argument it opens a
 * database file and prints its stored SDK calls; otherwise it reads the keys from the build
 * settings, checks port and folder, starts the server and waits for a signal to stop it. Arguments
 * and settings are checked before anything starts and give status 2, while a failure to open, list
 * or start gives status 1.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/GameDatabase.h"
#include "devserver/SdkCalls.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace {

// An empty text passes, so the callers test the length as well. The cast matters because
// std::isalnum is undefined for negative char values.
bool LettersAndDigits(const std::string& text) {
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// The signing key of the build settings file, which must hold the game's keys, and its identity-token key
// when it has one; only the path is ever printed.
bool ReadKeys(const std::string& file, GameServerOptions& options) {
    std::string error;
    const auto text = Engine::Files::ReadText(file, &error);
    const auto json = text ? Engine::ParseJson(*text, &error) : std::nullopt;
    const auto hasText = [&](const char* name) { return json->contains(name) && (*json)[name].is_string(); };
    // The order of the tests matters: hasText dereferences `json`, so it may run only once the
    // parse is known to have given an object. PP and initVector need only be present as texts;
    // their values are not used here.
    if (!json || !json->is_object() || !hasText("PP") || !hasText("initVector") || !hasText("SKEY")) {
        std::cerr << "devserver: the build settings file " << file << " is unreadable or lacks its keys\n";
        return false;
    }
    const std::string skey = (*json)["SKEY"].get<std::string>();
    if (skey.size() != 128 || !LettersAndDigits(skey)) {
        std::cerr << "devserver: build setting SKEY in " << file << " must be 128 letters and digits\n";
        return false;
    }
    // The characters themselves become the key bytes; nothing is decoded, so 128 characters give
    // 128 bytes.
    options.signingKey.assign(skey.begin(), skey.end());
    // Unlike SKEY, this key is optional: when it is absent or malformed, identityKey stays as it
    // was, a warning is printed and the start goes on.
    const std::string ikey = hasText("IKEY") ? (*json)["IKEY"].get<std::string>() : std::string();
    if (ikey.size() == 128 && LettersAndDigits(ikey))
        options.identityKey.assign(ikey.begin(), ikey.end());
    else
        std::cerr << "devserver: build setting IKEY in " << file
                  << " is not 128 letters and digits: every outside identity is refused\n";
    // Handled like IKEY and independently of it, so either key may be missing without affecting
    // the other.
    const std::string storeKey =
        hasText("STORE_KEY") ? (*json)["STORE_KEY"].get<std::string>() : std::string();
    if (storeKey.size() == 128 && LettersAndDigits(storeKey))
        options.storeKey.assign(storeKey.begin(), storeKey.end());
    else
        std::cerr << "devserver: build setting STORE_KEY in " << file
                  << " is not 128 letters and digits: every store receipt is refused\n";
    std::cout << "devserver: build settings from " << file << std::endl;
    return true;
}

// devserver events --db FILE [--day YYYY-MM-DD] [--sink NAME]: prints the stored SDK calls, a line each.
int PrintEvents(int argc, char** argv) {
    const char* usage = "usage: devserver events --db FILE [--day YYYY-MM-DD] [--sink NAME]\n";
    std::string file;
    SdkCallFilter filter;
    // Starts after the program name and "events" and takes options in name and value pairs; when
    // an option is repeated, the last value wins.
    for (int i = 2; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            std::cerr << usage;
            return 2;
        }
        if (option == "--db")
            file = argv[i + 1];
        else if (option == "--day")
            filter.day = argv[i + 1];
        else if (option == "--sink")
            filter.sink = argv[i + 1];
        else {
            std::cerr << usage;
            return 2;
        }
    }
    std::error_code ec;
    // Tested before Open is reached, so a mistyped path is reported as such with status 2. The
    // error_code overload makes a failing file check count as "no file" instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        std::cerr << (file.empty() ? usage : "devserver: no database " + file + "\n");
        return 2;
    }
    GameDatabase database;
    std::string error;
    sqlite3* db = database.Open(file, error) ? database.Connection() : nullptr;
    // A null `db` skips the listing, so `error` holds the reason of whichever step failed, Open or
    // ListSdkCalls. Some lines may already have been printed when the status is 1.
    if (!db || !ListSdkCalls(
                   db, filter, [](const std::string& line) { std::cout << line << '\n'; }, error)) {
        std::cerr << "devserver: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// devserver <port> <content folder> [--build-settings FILE] [--db FILE]: serves the content folder and the
// game server on 127.0.0.1 until SIGINT or SIGTERM. The build settings come from FILE, else the file the
// environment variable NORVANES_BUILD_SETTINGS names, else the shipped development file.
int main(int argc, char** argv) {
    // Must come before the argument count test below: "devserver events --db FILE" has an argc of
    // 4, which that test would refuse as even.
    if (argc >= 2 && std::string(argv[1]) == "events") return PrintEvents(argc, argv);
    const char* usage =
        "usage: devserver <port (0 picks a free one)> <content folder> [--build-settings FILE] [--db FILE]\n"
        "       devserver events --db FILE [--day YYYY-MM-DD] [--sink NAME]\n";
    // Program name, port and folder make 3, and each option adds a pair, so a valid argc is odd: 5
    // with one option, 7 with two.
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << usage;
        return 2;
    }
    std::string buildSettings = NORVANES_SHIPPED_BUILD_SETTINGS;
    // A variable that is set but empty counts as unset. The option loop runs later, so
    // --build-settings overrides both this and the shipped path.
    if (const char* variable = std::getenv("NORVANES_BUILD_SETTINGS"); variable && *variable)
        buildSettings = variable;
    GameServerOptions options;
    options.echoLog = true;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--build-settings") {
            buildSettings = argv[i + 1];
        } else if (option == "--db") {
            options.database = argv[i + 1];
        } else {
            std::cerr << usage;
            return 2;
        }
    }
    if (!ReadKeys(buildSettings, options)) return 2;
    char* end = nullptr;
    const long port = std::strtol(argv[1], &end, 10);
    // `end` must have reached the end of the text, so "80x" is refused. A number too large for
    // long comes back as LONG_MAX or LONG_MIN and fails the range test.
    if (*end != '\0' || port < 0 || port > 65535) {
        std::cerr << "devserver: bad port " << argv[1] << "\n";
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(argv[2], ec)) {
        std::cerr << "devserver: no content folder " << argv[2] << "\n";
        return 2;
    }

    // Blocked before the server's threads start, so that they inherit the mask and sigwait gets the signal.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // `options` is moved from here, so the keys and the database path must be complete by now and
    // must not be read from it afterwards.
    DevServer server(argv[2], std::move(options));
    if (!server.Start(static_cast<int>(port))) {
        std::cerr << "devserver: " << server.StartError() << "\n";
        return 1;
    }
    // Asks the server for the port because the argument may have been 0. std::endl flushes, so a
    // program reading this through a pipe gets the line at once.
    std::cout << "devserver listening on 127.0.0.1:" << server.port() << std::endl;
    int received = 0;
    // Holds the main thread until one of the two signals comes. One that arrived while the server
    // was starting is still pending, because both are blocked, and ends the wait immediately.
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
