#pragma once
// AtomicFile: replaces a whole file so that a crash or a power cut leaves either the old file or
// the new one, never a torn one. The text goes to "<path>.tmp", is flushed to the disk, renamed
// over the file, and the folder is flushed so the new name survives too. Failures come back with
// the system's reason.
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    static bool Write(const std::string& path, std::string_view text, std::string* cause = nullptr);  // both steps

    // The two steps, apart so that an interrupted write can be reproduced.
    static bool WriteTemporary(const std::string& path, std::string_view text, std::string* cause = nullptr);
    static bool ReplaceWithTemporary(const std::string& path, std::string* cause = nullptr);
    static std::string TemporaryPath(const std::string& path);  // "<path>.tmp"
};

}  // namespace engine
