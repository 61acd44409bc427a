/*
 * Runs the replacement as a chain in which each step starts only after the one before it
 * succeeded, with Fail turning an error into a false result and an optional reason. Write joins
 * the two halves and removes the temporary file if either fails. The temporary name depends only
 * on the path, so writes to the same path must not overlap.
 */
#include "engine/Platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Core/Log.h"

namespace engine {

namespace {

// A POSIX descriptor, closed when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd; }
    // The member is cleared first so the destructor does not close the same number again, when it
    // may already belong to another file.
    bool Close() {  // the error of a close matters for a file we wrote
        int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }

private:
    int fd;
};

std::string SystemReason() { return std::strerror(errno); }

bool Fail(std::string* cause, std::string reason) {
    if (cause) *cause = std::move(reason);
    return false;
}

// write may accept only part of the text, so the accepted bytes are dropped and the rest is tried
// again: 10 bytes with 4 accepted leave 6. A call interrupted by a signal is repeated, and empty
// text succeeds without a call.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Flushes the folder's entries, so that a rename in it survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder. A failure
    // here is only logged, because the rename has already taken place.
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0)
        Log::Warning("FILE: could not flush the folder " + folder.string() + " (" + SystemReason() +
                     "); a power cut now may bring back the previous file");
}

}  // namespace

std::string AtomicFile::TemporaryPath(const std::string& path) { return path + ".tmp"; }

bool AtomicFile::WriteTemporary(const std::string& path, std::string_view text, std::string* cause) {
    std::string temp = TemporaryPath(path);
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) return Fail(cause, "cannot create " + temp + ": " + SystemReason());
    if (!WriteAll(file.Get(), text)) return Fail(cause, "cannot write " + temp + ": " + SystemReason());
    // Flushed to the disk before the rename, so the renamed file is never a torn one.
    if (::fsync(file.Get()) != 0) return Fail(cause, "cannot flush " + temp + ": " + SystemReason());
    if (!file.Close()) return Fail(cause, "cannot close " + temp + ": " + SystemReason());
    return true;
}

bool AtomicFile::ReplaceWithTemporary(const std::string& path, std::string* cause) {
    std::error_code error;
    std::filesystem::rename(TemporaryPath(path), path, error);
    if (error) return Fail(cause, "cannot rename " + TemporaryPath(path) + " to " + path + ": " + error.message());
    SyncFolder(std::filesystem::path(path).parent_path());
    return true;
}

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string* cause) {
    if (WriteTemporary(path, text, cause) && ReplaceWithTemporary(path, cause)) return true;
    // The removal has its own error code, so cause keeps the reason of the step that failed.
    std::error_code ignored;
    std::filesystem::remove(TemporaryPath(path), ignored);
    return false;
}

}  // namespace engine
