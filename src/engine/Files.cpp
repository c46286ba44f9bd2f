/*
 * Reads, deletes and replaces whole files with POSIX calls. Both replace forms run through
 * Replace, which writes a temporary beside the target, flushes it, optionally keeps the old
 * content under a second name, renames, then flushes the folder. The crash guarantee rests on that
 * order. Failures end in Fail, which fills the caller's error string or, without one, logs.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace Engine {

namespace {

bool crashBeforeNextRename = false;

// Returns false in every case, so a bool function can report and leave in one statement.
bool Fail(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
    else
        Debug::LogError(message);
    return false;
}

// Reads errno, so it has to run before any cleanup call that may change it; Replace therefore
// builds its message ahead of the unlink.
std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// write may take fewer bytes than offered: if 4 of 10 are taken, the next call offers the 6 from
// offset 4. An interrupted call is repeated. Empty content succeeds without a write.
bool WriteAll(int fd, ByteView bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the folder, not the file, so it is durable only once the folder itself is
// flushed.
bool SyncFolder(const std::filesystem::path& folder, std::string* error) {
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return Fail(error, ErrnoText("Cannot open the folder", folder));
    if (::fsync(dir.fd) != 0) return Fail(error, ErrnoText("Cannot flush the folder", folder));
    return true;
}

// Makes the file's content `previous` while the file stays in place: a second link renamed over `previous`,
// or, where links are not supported, the file itself moved there. A file that does not exist leaves nothing
// to keep; one that cannot be kept is logged.
void KeepAs(const std::filesystem::path& path, const std::filesystem::path& previous) {
    const std::filesystem::path link = Files::TempPath(previous);
    ::unlink(link.c_str());  // left by a crash
    // link refuses a name that exists, so the link is made under a temporary name and renamed over
    // the old `previous` in one step.
    if (::link(path.c_str(), link.c_str()) == 0) {
        if (::rename(link.c_str(), previous.c_str()) == 0) return;
        ::unlink(link.c_str());
    } else if (errno == ENOENT || ::rename(path.c_str(), previous.c_str()) == 0) {
        // Either there was no file to keep or the move worked; after a move, `path` names nothing
        // until Replace renames the temporary to it.
        return;
    }
    Debug::LogError(ErrnoText("Cannot keep " + path.string() + " as", previous));
}

bool Replace(const std::filesystem::path& path, const std::filesystem::path* previous, ByteView bytes,
             std::string* error) {
    const std::filesystem::path temp = Files::TempPath(path);
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "a.txt" has an empty parent path, which open would reject.
    if (folder.empty()) folder = ".";
    {
        Descriptor file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
        if (file.fd < 0) return Fail(error, ErrnoText("Cannot create", temp));
        // Without this flush, a crash after the rename could leave the target's name on content
        // that had not reached the disk.
        if (!WriteAll(file.fd, bytes) || ::fsync(file.fd) != 0) {
            const std::string message = ErrnoText("Cannot write", temp);
            ::unlink(temp.c_str());
            return Fail(error, message);
        }
    }
    if (crashBeforeNextRename) {
        // Fires once. The temporary stays behind, as after a real crash.
        crashBeforeNextRename = false;
        return Fail(error, "Simulated crash before renaming " + temp.string());
    }
    // Runs after the new content is on disk, so a failed write leaves `previous` untouched.
    if (previous) KeepAs(path, *previous);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string message = ErrnoText("Cannot rename " + temp.string() + " to", path);
        ::unlink(temp.c_str());
        return Fail(error, message);
    }
    // The new content is already in place here: false from this step does not mean that the old
    // content is back.
    return SyncFolder(folder, error);
}

}  // namespace

std::optional<Bytes> Files::ReadBytes(const std::filesystem::path& path, std::string* error) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        // A missing file leaves the error string as it was, so a caller that tells it from a
        // failure passes in an empty string.
        if (errno != ENOENT) Fail(error, ErrnoText("Cannot open", path));
        return std::nullopt;
    }
    Bytes bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
        // Zero marks the end of the file; an empty file thus gives empty Bytes, not nullopt.
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, ErrnoText("Cannot read", path));
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& path, std::string* error) {
    auto bytes = ReadBytes(path, error);
    if (!bytes) return std::nullopt;
    return AsText(*bytes);
}

// False for a folder, and also when the path cannot be examined, since the error code is dropped.
bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Files::Delete(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) return Fail(error, "Cannot delete " + path.string() + ": " + ec.message());
    return true;
}

// Appends instead of swapping the extension, so "a.json" and "a.txt" get different temporaries, in
// the same folder as their targets, where a rename can work.
std::filesystem::path Files::TempPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool Files::DurableReplace(const std::filesystem::path& path, ByteView bytes, std::string* error) {
    return Replace(path, nullptr, bytes, error);
}

bool Files::DurableReplaceKeeping(const std::filesystem::path& path, const std::filesystem::path& previous,
                                  ByteView bytes, std::string* error) {
    return Replace(path, &previous, bytes, error);
}

void Files::SimulateCrashBeforeNextRename() {
    crashBeforeNextRename = true;
}

}  // namespace Engine
