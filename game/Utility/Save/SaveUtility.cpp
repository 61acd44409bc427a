#include "Utility/Save/SaveUtility.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>

#include "Utility/TimeUtility.h"
#include "engine/Core/Context.h"
#include "engine/Platform/Application.h"

namespace fs = std::filesystem;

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
    bool Close() {  // the error of a close matters for a file we wrote
        int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }

private:
    int fd;
};

// Files that could not be read at start: writing them would destroy what is still in them.
struct SaveUtilityState {
    std::set<std::string> keptUnwritten;
};

SaveUtilityState& State() { return engine::Context::Current().Get<SaveUtilityState>(); }

std::string SystemReason() { return std::strerror(errno); }

bool Fail(std::string* cause, std::string reason) {
    if (cause) *cause = std::move(reason);
    return false;
}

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
void SyncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.Get() < 0 || ::fsync(dir.Get()) != 0)
        engine::Log::Warning("SAVE: could not flush the folder " + folder + " (" + SystemReason() +
                             "); a power cut now may bring back the previous file");
}

}  // namespace

std::string SaveUtility::GetPath(std::string_view fileName) {
    return engine::Application::persistentDataPath() + "/" + std::string(fileName);
}

std::string SaveUtility::TemporaryPath(std::string_view fileName) { return GetPath(fileName) + ".tmp"; }

bool SaveUtility::SaveFileExists(std::string_view fileName) { return FileExists(fileName); }

bool SaveUtility::FileExists(std::string_view fileName) {
    std::error_code error;
    return fs::is_regular_file(GetPath(fileName), error);
}

void SaveUtility::DeleteSaveFile(std::string_view fileName) {
    std::error_code error;
    if (FileExists(fileName)) fs::remove(GetPath(fileName), error);
}

bool SaveUtility::WriteTemporary(std::string_view fileName, std::string_view text, std::string* cause) {
    std::string path = TemporaryPath(fileName);
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) return Fail(cause, "cannot create " + path + ": " + SystemReason());
    if (!WriteAll(file.Get(), text)) return Fail(cause, "cannot write " + path + ": " + SystemReason());
    // Flushed to the disk before the rename, so the renamed file is never a torn one.
    if (::fsync(file.Get()) != 0) return Fail(cause, "cannot flush " + path + ": " + SystemReason());
    if (!file.Close()) return Fail(cause, "cannot close " + path + ": " + SystemReason());
    return true;
}

bool SaveUtility::ReplaceWithTemporary(std::string_view fileName, std::string* cause) {
    std::error_code error;
    fs::rename(TemporaryPath(fileName), GetPath(fileName), error);
    if (error) return Fail(cause, "cannot rename " + TemporaryPath(fileName) + " to " + GetPath(fileName) + ": " +
                                      error.message());
    SyncFolder(engine::Application::persistentDataPath());
    return true;
}

void SaveUtility::RemoveStaleTemporary(std::string_view fileName) {
    std::error_code error;
    if (engine::Application::persistentDataPath().empty() || !fs::is_regular_file(TemporaryPath(fileName), error))
        return;
    if (fs::remove(TemporaryPath(fileName), error))
        engine::Log::Info("SAVE: removed " + TemporaryPath(fileName) + ", left by a save that was cut short");
    else
        engine::Log::Warning("SAVE: could not remove " + TemporaryPath(fileName) + " (" + error.message() + ")");
}

bool SaveUtility::WriteText(std::string_view fileName, std::string_view text) {
    if (engine::Application::persistentDataPath().empty()) {  // the path would point at the file system root
        engine::Log::Error("SAVE: no persistent data folder is set; " + std::string(fileName) + " not written");
        return false;
    }
    if (State().keptUnwritten.contains(GetPath(fileName))) {
        engine::Log::Error("SAVE: " + GetPath(fileName) + " not written: it could not be read at start and is "
                           "kept as it is until the next start");
        return false;
    }
    std::error_code ignored;
    fs::create_directories(engine::Application::persistentDataPath(), ignored);
    std::string cause;
    if (!WriteTemporary(fileName, text, &cause) || !ReplaceWithTemporary(fileName, &cause)) {
        engine::Log::Error("SAVE: could not write " + GetPath(fileName) + " (" + cause + "); the previous file is kept");
        fs::remove(TemporaryPath(fileName), ignored);
        return false;
    }
    engine::Log::Info(GetPath(fileName));
    return true;
}

bool SaveUtility::ReadText(std::string_view fileName, std::string& text, std::string* cause) {
    FileDescriptor file(::open(GetPath(fileName).c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return Fail(cause, SystemReason());
    std::string content;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(cause, SystemReason());
        if (n == 0) break;
        content.append(buffer, static_cast<size_t>(n));
    }
    text = std::move(content);
    return true;
}

bool SaveUtility::ReadRecordText(std::string_view fileName, std::string& text) {
    std::string path = GetPath(fileName);
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return false;  // no file: a first start
    if (!fs::is_regular_file(status)) {
        engine::Log::Error("SAVE: " + path + " is not a file; progress cannot be saved until it is removed");
        return false;
    }
    std::string cause;
    if (ReadText(fileName, text, &cause)) return true;
    KeepUnwritten(fileName, cause);
    return false;
}

void SaveUtility::KeepUnwritten(std::string_view fileName, const std::string& why) {
    State().keptUnwritten.insert(GetPath(fileName));
    engine::Log::Error("SAVE: " + GetPath(fileName) + " cannot be read (" + why +
                       "); it is kept as it is and not saved over in this run");
}

std::string SaveUtility::AsidePath(std::string_view fileName) {
    std::string base = GetPath(fileName) + ".bad-" + std::to_string(TimeUtility::Now());
    std::string aside = base;
    std::error_code error;
    // A rename would replace an earlier copy of the same tick.
    for (int n = 1; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

std::string SaveUtility::MoveAside(std::string_view fileName) {
    std::string aside = AsidePath(fileName);
    std::error_code error;
    fs::rename(GetPath(fileName), aside, error);
    return error ? std::string() : aside;
}

std::string SaveUtility::CopyAside(std::string_view fileName) {
    std::string aside = AsidePath(fileName);
    std::error_code error;
    fs::copy_file(GetPath(fileName), aside, fs::copy_options::none, error);
    return error ? std::string() : aside;
}
