#pragma once
// ScriptKeys: the key names a script's `key` command accepts: SDL's key names in lower case that
// are one word (a script line splits at spaces), so a misspelt key fails before the run starts.
#include <string>
#include <vector>

class ScriptKeys {
public:
    static bool IsKnown(const std::string& name);  // exact, lower case
    static const std::vector<std::string>& Names();  // sorted
};
