#include "engine/Platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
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

// The reason, and errno as the code, of the call that just failed.
bool Fail(std::string* cause, std::error_code* code, std::string reason) {
    if (code) *code = std::error_code(errno, std::generic_category());
    if (cause) *cause = std::move(reason);
    return false;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written == 0) errno = ENOSPC;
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

bool AtomicFile::WriteNew(const std::string& temp, std::initializer_list<std::string_view> parts, std::string* cause,
                          std::error_code* code) {
    // A stale temporary file (or a link planted in its place) goes first: unlink removes a link
    // itself, never the file it names.
    if (::unlink(temp.c_str()) == 0)
        Log::Info("FILE: removed " + temp + ", left by an earlier write");
    else if (errno != ENOENT)
        return Fail(cause, code, "cannot remove the stale " + temp + ": " + SystemReason());
    FileDescriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.Get() < 0) return Fail(cause, code, "cannot create " + temp + ": " + SystemReason());
    for (const std::string_view text : parts)
        if (!WriteAll(file.Get(), text)) return Fail(cause, code, "cannot write " + temp + ": " + SystemReason());
    // Flushed to the disk before the rename, so the renamed file is never a torn one.
    if (::fsync(file.Get()) != 0) return Fail(cause, code, "cannot flush " + temp + ": " + SystemReason());
    if (!file.Close()) return Fail(cause, code, "cannot close " + temp + ": " + SystemReason());
    return true;
}

bool AtomicFile::Replace(const std::string& temp, const std::string& path, std::string* cause, std::error_code* code) {
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
        std::string target = std::filesystem::read_symlink(path, error).string();
        Log::Warning("FILE: " + path + " is a link to " + target + "; it is replaced by a file and " + target +
                     " is left as it was");
    }
    // rename replaces a link itself, never writes through it.
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return Fail(cause, code, "cannot rename " + temp + " to " + path + ": " + SystemReason());
    SyncFolder(std::filesystem::path(path).parent_path());
    return true;
}

bool AtomicFile::WriteTemporary(const std::string& path, std::string_view text, std::string* cause, std::error_code* code) {
    return WriteNew(TemporaryPath(path), {text}, cause, code);
}

bool AtomicFile::ReplaceWithTemporary(const std::string& path, std::string* cause, std::error_code* code) {
    return Replace(TemporaryPath(path), path, cause, code);
}

bool AtomicFile::WriteVia(const std::string& path, const std::string& temporary, std::string_view text,
                          std::string* cause, std::error_code* code) {
    return WriteVia(path, temporary, {text}, cause, code);
}

bool AtomicFile::WriteVia(const std::string& path, const std::string& temporary, std::initializer_list<std::string_view> parts,
                          std::string* cause, std::error_code* code) {
    if (WriteNew(temporary, parts, cause, code) && Replace(temporary, path, cause, code)) return true;
    // Only a file we made is removed: a temporary name held by something else stays as it is.
    struct stat info {};
    if (::lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(temporary.c_str());
    return false;
}

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string* cause, std::error_code* code) {
    return WriteVia(path, TemporaryPath(path), text, cause, code);
}

}  // namespace engine
