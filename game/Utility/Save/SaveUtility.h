#pragma once
// SaveUtility: whole records as pretty-printed JSON files in the persistent data folder.
//
// A save never leaves a half-written file behind: the text goes to "<name>.tmp", is flushed to
// the disk, renamed over "<name>", and the folder is flushed so the new name survives a power
// cut. Reading keeps whatever it can: a field that cannot be read keeps its fresh value and is
// listed in `problems`. A file that is not a record at all is moved aside as "<name>.bad-<ticks>"
// (with an error in the log) so that the next save cannot destroy what may still be recovered
// by hand. A file the system refuses to read is left where it is and never written over in
// this run. Every failure names the file and the system's reason.
#include <string>
#include <string_view>
#include <system_error>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

// Why a write failed: the logged cause and, where the system said, its error code.
struct SaveFailure {
    std::string cause;
    std::error_code code;
};

template <class T>
struct SavedData {
    bool ok = false;                 // a record came out of the file
    T data{};
    engine::JsonProblems problems;   // parts of the record that could not be read, and absent keys (missing)
    bool unreadable = false;         // a file was there but no record came out of it
};

class SaveUtility {
public:
    static std::string GetPath(std::string_view fileName);  // "<persistent data folder>/<fileName>"

    template <class T>
    // False (and an error logged) on failure, with why in failure.
    static bool SaveData(std::string_view fileName, const T& data, SaveFailure* failure = nullptr);
    template <class T>
    static SavedData<T> GetSavedData(std::string_view fileName);

    static bool SaveFileExists(std::string_view fileName);
    static bool FileExists(std::string_view fileName);
    static void DeleteSaveFile(std::string_view fileName);

    // The two steps of a save, public so that an interrupted save can be reproduced; on failure
    // cause holds the system's reason.
    static bool WriteTemporary(std::string_view fileName, std::string_view text, std::string* cause = nullptr);
    static bool ReplaceWithTemporary(std::string_view fileName, std::string* cause = nullptr);
    static std::string TemporaryPath(std::string_view fileName);
    static void RemoveStaleTemporary(std::string_view fileName);  // left by a save cut short

    static bool WriteText(std::string_view fileName, std::string_view text, SaveFailure* failure = nullptr);  // both steps, logged
    // False when the file cannot be read, with the system's reason in cause.
    static bool ReadText(std::string_view fileName, std::string& text, std::string* cause = nullptr);
    static std::string MoveAside(std::string_view fileName);  // the new path, "" on failure
    static std::string CopyAside(std::string_view fileName);  // the copy's path, "" on failure
    // Keeps the file as it is: later writes of it are refused for the rest of the run.
    static void KeepUnwritten(std::string_view fileName, const std::string& why);

private:
    static std::string AsidePath(std::string_view fileName);
    static bool ReadRecordText(std::string_view fileName, std::string& text);  // logs what went wrong
};

template <class T>
bool SaveUtility::SaveData(std::string_view fileName, const T& data, SaveFailure* failure) {
    return WriteText(fileName, engine::Serialize(data, 2), failure);
}

template <class T>
SavedData<T> SaveUtility::GetSavedData(std::string_view fileName) {
    SavedData<T> result;
    std::string text;
    if (!ReadRecordText(fileName, text)) return result;
    std::string error;
    if (engine::DeserializeLenient(text, result.data, result.problems, &error, true)) {
        result.ok = true;
        return result;
    }
    result.data = T{};
    result.problems.clear();
    result.unreadable = true;
    std::string aside = MoveAside(fileName);
    engine::Log::Error("SAVE: " + GetPath(fileName) + " holds no readable record (" + error + "); " +
                       (aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside));
    return result;
}
