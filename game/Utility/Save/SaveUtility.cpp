#include "Utility/Save/SaveUtility.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "Utility/TimeUtility.h"
#include "engine/Platform/Application.h"

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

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

bool SaveUtility::WriteTemporary(std::string_view fileName, std::string_view text) {
    std::string path = TemporaryPath(fileName);
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) return false;
    // Flushed to the disk before the rename, so the renamed file is never a torn one.
    if (std::fflush(file.get()) != 0) return false;
    if (::fsync(::fileno(file.get())) != 0) return false;
    return std::fclose(file.release()) == 0;
}

bool SaveUtility::ReplaceWithTemporary(std::string_view fileName) {
    std::error_code error;
    fs::rename(TemporaryPath(fileName), GetPath(fileName), error);
    return !error;
}

bool SaveUtility::WriteText(std::string_view fileName, std::string_view text) {
    if (engine::Application::persistentDataPath().empty()) {  // the path would point at the file system root
        engine::Log::Error("SAVE: no persistent data folder is set; " + std::string(fileName) + " not written");
        return false;
    }
    std::error_code ignored;
    fs::create_directories(engine::Application::persistentDataPath(), ignored);
    if (!WriteTemporary(fileName, text) || !ReplaceWithTemporary(fileName)) {
        engine::Log::Error("SAVE: could not write " + GetPath(fileName) + "; the previous file is kept");
        fs::remove(TemporaryPath(fileName), ignored);
        return false;
    }
    engine::Log::Info(GetPath(fileName));
    return true;
}

bool SaveUtility::ReadText(std::string_view fileName, std::string& text) {
    std::ifstream file(GetPath(fileName), std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) return false;
    text = content.str();
    return true;
}

std::string SaveUtility::MoveAside(std::string_view fileName) {
    std::string base = GetPath(fileName) + ".bad-" + std::to_string(TimeUtility::Now());
    std::string aside = base;
    std::error_code error;
    // A rename would replace an earlier copy of the same tick.
    for (int n = 1; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(GetPath(fileName), aside, error);
    return error ? std::string() : aside;
}
