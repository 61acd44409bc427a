#pragma once
// ScriptableObject: the base of every data asset. Assets are owned by Resources and found by
// type and name; `name` is the asset's name as its content file gives it.
#include <string>

namespace engine {

class ScriptableObject {
public:
    virtual ~ScriptableObject() = default;

    std::string name;
    std::string sourceFile;  // the content file it was read from; empty for assets made in code
};

}  // namespace engine
