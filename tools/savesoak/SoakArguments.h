#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

// A soak's command line: [KILLS] [SEED], 100 kills and a random seed by default.
struct SoakArguments {
    int kills = 100;
    unsigned seed = 0;
};

// None, with the usage line on the error stream, when KILLS is not a positive number.
inline std::optional<SoakArguments> ReadSoakArguments(int argc, char** argv, const char* program) {
    SoakArguments arguments;
    if (argc > 1) arguments.kills = std::atoi(argv[1]);
    arguments.seed =
        argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
    if (arguments.kills <= 0) {
        std::fprintf(stderr, "usage: %s [KILLS] [SEED]\n", program);
        return std::nullopt;
    }
    return arguments;
}
