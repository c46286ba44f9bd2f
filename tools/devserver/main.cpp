#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "devserver/DevServer.h"

// devserver <port> <content folder>: serves the content folder on 127.0.0.1 until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: devserver <port (0 picks a free one)> <content folder>\n";
        return 2;
    }
    char* end = nullptr;
    const long port = std::strtol(argv[1], &end, 10);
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

    DevServer server(argv[2]);
    if (!server.Start(static_cast<int>(port))) {
        std::cerr << "devserver: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "devserver listening on 127.0.0.1:" << server.port() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
