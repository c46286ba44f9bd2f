#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tutorial/legacy/TutorialData.h"

namespace FUE_OLD {

// The folder of legacy tutorial files, "<key>.json" each, that the editor lists, writes and deletes and the
// engine reads before its built-in tutorials: the runner's --tutorial-folder, else "Resources/FUEData" under
// the data folder.
class TutorialFolder {
public:
    static std::filesystem::path Path();
    // Chosen by the runner; an empty path goes back to the data folder's.
    static void SetPath(std::filesystem::path folder);
    static bool IsChosen();

    // A key names a file of the folder: empty keys and keys with ".", ":", "/", "\" or blanks at either end
    // are refused, with a logged line.
    static bool IsValidKey(std::string_view key);

    // The tutorials of the folder's "*.json" files in file name order; a file that is no tutorial is logged
    // and left out.
    static std::vector<TutorialData> List();
    // The text of the key's file; none when the key is refused or there is no such file.
    static std::optional<std::string> TextOf(std::string_view key);
    static bool Exists(std::string_view key);
    // Replaces the key's file whole (a temporary file, then a rename); false, logged, when the key is refused
    // or the write fails.
    static bool Write(std::string_view key, std::string_view text);
    // True when the key's file was there and is gone.
    static bool Delete(std::string_view key);
};

}  // namespace FUE_OLD
