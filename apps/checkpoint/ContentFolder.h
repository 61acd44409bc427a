#pragma once
// ContentFolder: where the game's content/ is when no --content-dir is given. An installed game
// keeps it at a fixed place relative to the program's own folder (CHECKPOINT_INSTALLED_CONTENT);
// a program run from its build tree falls back to the source tree's content/.
#include <string>

class ContentFolder {
public:
    static std::string Find();

private:
    static std::string ProgramFolder();  // with a trailing slash; empty when unknown
    static bool HoldsContent(const std::string& folder);
};
