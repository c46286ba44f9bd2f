/*
 * Maps tutorial keys to "<key>.json" files in one folder, and lists, reads, writes and deletes
 * them there. The folder is held for the whole process: a path given to SetPath wins, and
 * otherwise the default is worked out again on each call. A method that takes a key checks it with
 * IsValidKey before a path is built from it, so the path stays directly inside the folder.
 * Failures come back as false, an empty result or a skipped file.
 */
#include "tutorial/legacy/TutorialFolder.h"

#include <algorithm>
#include <system_error>

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace FUE_OLD {

namespace {

constexpr const char* kLogPrefix = "[FUE_OLD] ";
constexpr const char* kExtension = ".json";

// A function-local static is built on its first use, so SetPath works whatever order other globals
// are initialised in.
std::filesystem::path& Chosen() {
    static std::filesystem::path folder;
    return folder;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::filesystem::path FileOf(std::string_view key) {
    return TutorialFolder::Path() / (std::string(key) + kExtension);
}

}  // namespace

std::filesystem::path TutorialFolder::Path() {
    if (!Chosen().empty()) return Chosen();
    return Engine::Application::PersistentDataPath() / "Resources" / "FUEData";
}

void TutorialFolder::SetPath(std::filesystem::path folder) {
    Chosen() = std::move(folder);
}

bool TutorialFolder::IsChosen() {
    return !Chosen().empty();
}

bool TutorialFolder::IsValidKey(std::string_view key) {
    const char* why = nullptr;
    // The empty test must come first, as front() and back() may not be called on an empty view.
    if (key.empty())
        why = "it is empty";
    else if (key.find_first_of(".:/\\") != std::string_view::npos)
        why = "it holds \".\", \":\", \"/\" or \"\\\"";
    else if (IsBlank(key.front()) || IsBlank(key.back()))
        why = "it begins or ends with a blank";
    if (!why) return true;
    Engine::Debug::LogWarning(std::string(kLogPrefix) + "Tutorial key \"" + std::string(key) +
                              "\" refused: " + why);
    return false;
}

std::vector<TutorialData> TutorialFolder::List() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Given an error code, a missing folder ends the loop at once and yields an empty list instead
    // of throwing. The increment overwrites the error of a failed file test, so such a file is
    // merely left out.
    for (std::filesystem::directory_iterator it(Path(), error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == kExtension && it->is_regular_file(error)) files.push_back(it->path());
    // Directory iteration has no specified order, so the sort is what makes the listing
    // repeatable.
    std::sort(files.begin(), files.end());
    std::vector<TutorialData> tutorials;
    for (const std::filesystem::path& file : files) {
        const std::optional<std::string> text = Engine::Files::ReadText(file);
        std::optional<TutorialData> tutorial = text ? TutorialData::FromJSON(*text) : std::nullopt;
        if (tutorial)
            tutorials.push_back(std::move(*tutorial));
        else
            Engine::Debug::LogWarning(std::string(kLogPrefix) + "Skipped " + file.filename().string() +
                                      ": no tutorial");
    }
    return tutorials;
}

std::optional<std::string> TutorialFolder::TextOf(std::string_view key) {
    if (!IsValidKey(key)) return std::nullopt;
    return Engine::Files::ReadText(FileOf(key));
}

bool TutorialFolder::Exists(std::string_view key) {
    return IsValidKey(key) && Engine::Files::Exists(FileOf(key));
}

bool TutorialFolder::Write(std::string_view key, std::string_view text) {
    if (!IsValidKey(key)) return false;
    std::error_code made;
    // Makes the folder for a first write. The error code keeps a filesystem failure from throwing,
    // and the replace below decides the result.
    std::filesystem::create_directories(Path(), made);
    std::string error;
    if (Engine::Files::DurableReplace(FileOf(key), Engine::AsBytes(text), &error)) return true;
    Engine::Debug::LogError(std::string(kLogPrefix) + "Tutorial " + std::string(key) +
                            " not written: " + error);
    return false;
}

bool TutorialFolder::Delete(std::string_view key) {
    // A missing file gives false without an error line, unlike a failed delete.
    if (!Exists(key)) return false;
    std::string error;
    if (Engine::Files::Delete(FileOf(key), &error)) return true;
    Engine::Debug::LogError(std::string(kLogPrefix) + "Tutorial " + std::string(key) +
                            " not deleted: " + error);
    return false;
}

}  // namespace FUE_OLD
