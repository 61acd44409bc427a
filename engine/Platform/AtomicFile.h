#pragma once
// AtomicFile: replaces a whole file so that a crash or a power cut leaves either the old file or
// the new one, never a torn one. The text goes to a temporary file ("<path>.tmp" unless named),
// is flushed to the disk, renamed over the file, and the folder is flushed so the new name
// survives too. The temporary file is always a new file of ours: a stale one is removed first
// and it is created exclusively, never through a link; a final file that is a link is replaced
// by the new file (the file it named is left alone), and the log says so. Failures come back
// with the system's reason, and its error code for callers that tell the player why.
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

class AtomicFile {
public:
    static bool Write(const std::string& path, std::string_view text, std::string* cause = nullptr,
                      std::error_code* code = nullptr);  // both steps
    static bool WriteVia(const std::string& path, const std::string& temporary, std::string_view text,
                         std::string* cause = nullptr, std::error_code* code = nullptr);
    // The file's text in parts written one after another (a header and a large body), so they
    // need not be joined into one buffer first.
    static bool WriteVia(const std::string& path, const std::string& temporary, std::initializer_list<std::string_view> parts,
                         std::string* cause = nullptr, std::error_code* code = nullptr);

    // The two steps, apart so that an interrupted write can be reproduced.
    static bool WriteTemporary(const std::string& path, std::string_view text, std::string* cause = nullptr,
                               std::error_code* code = nullptr);
    static bool ReplaceWithTemporary(const std::string& path, std::string* cause = nullptr,
                                     std::error_code* code = nullptr);
    static std::string TemporaryPath(const std::string& path);  // "<path>.tmp"

private:
    static bool WriteNew(const std::string& temporary, std::initializer_list<std::string_view> parts, std::string* cause,
                         std::error_code* code);
    static bool Replace(const std::string& temporary, const std::string& path, std::string* cause, std::error_code* code);
};

}  // namespace engine
