#include "game/Utility/Save/SaveUtility.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include "game/Utility/TimeUtility.h"
#include "engine/Core/Context.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

// Files that could not be read at start: writing them would destroy what is still in them.
struct SaveUtilityState {
    // Full paths as GetPath forms them. KeepUnwritten adds and WriteText looks up, so both need
    // the same spelling of the file name.
    std::set<std::string> keptUnwritten;
};

SaveUtilityState& State() { return engine::Context::Current().Get<SaveUtilityState>(); }

struct FileCloser {
    // unique_ptr does not call its deleter on null, so a failed fopen never reaches fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Reads errno, so it has to run before another library call can change it.
std::string SystemReason() { return std::strerror(errno); }

bool Fail(std::string* cause, std::string reason) {
    if (cause) *cause = std::move(reason);
    return false;
}

}  // namespace

std::string SaveUtility::GetPath(std::string_view fileName) {
    return engine::Application::persistentDataPath() + "/" + std::string(fileName);
}

std::string SaveUtility::TemporaryPath(std::string_view fileName) { return engine::AtomicFile::TemporaryPath(GetPath(fileName)); }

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
    return engine::AtomicFile::WriteTemporary(GetPath(fileName), text, cause);
}

bool SaveUtility::ReplaceWithTemporary(std::string_view fileName, std::string* cause) {
    return engine::AtomicFile::ReplaceWithTemporary(GetPath(fileName), cause);
}

// Must not run between the two steps of a save of the same file, since it would delete the text
// that ReplaceWithTemporary is about to put in place.
void SaveUtility::RemoveStaleTemporary(std::string_view fileName) {
    std::error_code error;
    if (engine::Application::persistentDataPath().empty() || !fs::is_regular_file(TemporaryPath(fileName), error))
        return;
    if (fs::remove(TemporaryPath(fileName), error))
        engine::Log::Info("SAVE: removed " + TemporaryPath(fileName) + ", left by a save that was cut short");
    else
        engine::Log::Warning("SAVE: could not remove " + TemporaryPath(fileName) + " (" + error.message() + ")");
}

bool SaveUtility::WriteText(std::string_view fileName, std::string_view text, SaveFailure* failure) {
    SaveFailure local;
    SaveFailure& why = failure ? *failure : local;
    if (engine::Application::persistentDataPath().empty()) {  // the path would point at the file system root
        why.cause = "no persistent data folder is set";
        engine::Log::Error("SAVE: " + why.cause + "; " + std::string(fileName) + " not written");
        return false;
    }
    if (State().keptUnwritten.contains(GetPath(fileName))) {
        why.cause = "it could not be read at start and is kept as it is until the next start";
        engine::Log::Error("SAVE: " + GetPath(fileName) + " not written: " + why.cause);
        return false;
    }
    std::error_code ignored;
    fs::create_directories(engine::Application::persistentDataPath(), ignored);
    if (!engine::AtomicFile::Write(GetPath(fileName), text, &why.cause, &why.code)) {
        engine::Log::Error("SAVE: could not write " + GetPath(fileName) + " (" + why.cause + "); the previous file is kept");
        return false;
    }
    engine::Log::Info(GetPath(fileName));
    return true;
}

bool SaveUtility::ReadText(std::string_view fileName, std::string& text, std::string* cause) {
    FileHandle file(std::fopen(GetPath(fileName).c_str(), "rb"));
    if (!file) return Fail(cause, SystemReason());
    std::string content;
    // Sized once from the file: growing it by doubling would hold up to three times the text.
    std::error_code sizeError;
    auto size = fs::file_size(GetPath(fileName), sizeError);
    if (!sizeError) content.reserve(static_cast<size_t>(size));
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) content.append(buffer, n);
    if (std::ferror(file.get())) return Fail(cause, SystemReason());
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
    // For "a.json" at tick 500 the names tried are "a.json.bad-500", then "a.json.bad-500-1",
    // "a.json.bad-500-2" and so on until one is free.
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
    // With copy_options::none an existing target is an error and is not overwritten; the original
    // stays in place, unlike in MoveAside.
    fs::copy_file(GetPath(fileName), aside, fs::copy_options::none, error);
    return error ? std::string() : aside;
}
