#pragma once
// ScriptableObject: the base of every data asset. Assets are owned by Resources and found by
// type and name; `name` is the asset's name as its content file gives it.
#include <string>

namespace engine {

class ScriptableObject {
public:
    virtual ~ScriptableObject() = default;

    std::string name;
};

}  // namespace engine
