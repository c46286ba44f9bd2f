#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Bytes.h"

namespace Engine {

// Whole-file access. Nothing here throws: failures are logged as errors, or handed to the caller instead when
// it passes an error string.
class Files {
public:
    // A missing file gives nullopt without an error.
    static std::optional<Bytes> ReadBytes(const std::filesystem::path& path, std::string* error = nullptr);
    static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                               std::string* error = nullptr);
    static bool Exists(const std::filesystem::path& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool Delete(const std::filesystem::path& path, std::string* error = nullptr);

    // Replaces the file so that a crash at any point leaves either the old content or the new one: writes
    // TempPath(path), flushes it to disk, renames it over the target and flushes the folder. A temporary left
    // by an earlier crash is overwritten by the next replace of the same file.
    static bool DurableReplace(const std::filesystem::path& path, ByteView bytes,
                               std::string* error = nullptr);
    // DurableReplace that first makes the content it replaces (when there is one) `previous`, replaced in the
    // same way and flushed with the folder: a crash at any point leaves the target old or new, and `previous`
    // as it was or holding the target's old content. Where the folder takes no second link the target is
    // moved to `previous` instead, so that a crash may leave only `previous`. A file that cannot be kept is
    // logged and still replaced.
    static bool DurableReplaceKeeping(const std::filesystem::path& path,
                                      const std::filesystem::path& previous, ByteView bytes,
                                      std::string* error = nullptr);
    static std::filesystem::path TempPath(const std::filesystem::path& path);

    // Test hook: the next DurableReplace stops after writing and syncing the temporary file, as if the
    // process died before its first rename, and reports failure.
    static void SimulateCrashBeforeNextRename();
};

}  // namespace Engine
