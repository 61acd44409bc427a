#pragma once
// SaveUtility: whole records as pretty-printed JSON files in the persistent data folder.
//
// A save never leaves a half-written file behind: the text goes to "<name>.tmp", is flushed to
// the disk and only then renamed over "<name>". A file that exists but holds no readable record
// is moved aside as "<name>.bad-<ticks>" (with an error in the log) so that the next save cannot
// destroy what may still be recovered by hand.
#include <string>
#include <string_view>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"

template <class T>
struct SavedData {
    bool ok = false;  // a record came out of the file
    T data{};
};

class SaveUtility {
public:
    static std::string GetPath(std::string_view fileName);  // "<persistent data folder>/<fileName>"

    template <class T>
    static bool SaveData(std::string_view fileName, const T& data);  // false (and an error logged) on failure
    template <class T>
    static SavedData<T> GetSavedData(std::string_view fileName);

    static bool SaveFileExists(std::string_view fileName);
    static bool FileExists(std::string_view fileName);
    static void DeleteSaveFile(std::string_view fileName);

    // The two steps of a save, public so that an interrupted save can be reproduced.
    static bool WriteTemporary(std::string_view fileName, std::string_view text);
    static bool ReplaceWithTemporary(std::string_view fileName);
    static std::string TemporaryPath(std::string_view fileName);

    static bool WriteText(std::string_view fileName, std::string_view text);  // both steps, logged
    static bool ReadText(std::string_view fileName, std::string& text);       // false when unreadable
    static std::string MoveAside(std::string_view fileName);                  // the new path, "" on failure
};

template <class T>
bool SaveUtility::SaveData(std::string_view fileName, const T& data) {
    return WriteText(fileName, engine::Serialize(data, 2));
}

template <class T>
SavedData<T> SaveUtility::GetSavedData(std::string_view fileName) {
    SavedData<T> result;
    if (!FileExists(fileName)) return result;
    std::string text;
    std::string error = "the file cannot be read";
    if (ReadText(fileName, text) && engine::Deserialize(text, result.data, &error)) {
        result.ok = true;
        return result;
    }
    result.data = T{};
    std::string aside = MoveAside(fileName);
    engine::Log::Error("SAVE: " + GetPath(fileName) + " holds no readable record (" + error + "); " +
                       (aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside));
    return result;
}
