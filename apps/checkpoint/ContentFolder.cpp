#include "ContentFolder.h"

#include <filesystem>
#include <system_error>

#ifdef CHECKPOINT_HAS_SDL
#include <SDL.h>
#endif

std::string ContentFolder::Find() {
    const std::string program = ProgramFolder();
    if (!program.empty()) {
        std::error_code ec;
        const std::filesystem::path installed =
            std::filesystem::weakly_canonical(std::filesystem::path(program) / CHECKPOINT_INSTALLED_CONTENT, ec);
        if (!ec && HoldsContent(installed.string())) return installed.string();
    }
    return CHECKPOINT_CONTENT_DIR;
}

std::string ContentFolder::ProgramFolder() {
#ifdef CHECKPOINT_HAS_SDL
    // Needs no SDL_Init, so it serves headless runs too.
    if (char* base = SDL_GetBasePath()) {
        std::string folder = base;
        SDL_free(base);
        return folder;
    }
#endif
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string() + "/";
}

bool ContentFolder::HoldsContent(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / "config" / "GameConfig.json", ec);
}
