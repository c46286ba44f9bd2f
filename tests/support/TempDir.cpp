/*
 * Makes a uniquely named folder the engine's persistent data path, and undoes that on destruction.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/Application.h"

namespace TestSupport {

TempDir::TempDir() {
    // mkdtemp replaces the six X characters in place, so pattern then holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "norvanes-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot create a temporary folder from " + pattern);
    path_ = pattern;
    Engine::Application::SetPersistentDataPath(path_);
}

TempDir::~TempDir() {
    Engine::Application::SetPersistentDataPath({});  // back to the default folder
    // Passing an error code keeps remove_all from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace TestSupport
