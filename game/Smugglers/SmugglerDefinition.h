#pragma once
// SmugglerDefinition: a kind of wanted poster.
#include <string>

#include "game/Smugglers/SmugglerType.h"
#include "game/Utility/ScriptableObjID.h"

class SmugglerDefinition : public ScriptableObjID {
public:
    SmugglerType type = SmugglerType::None;
    std::string desciption;  // text key of the poster's description
    std::string hint;        // text key of the clue, a format with {0}

    template <class V>
    void Visit(V& v) {
        ScriptableObjID::Visit(v);
        v("type", type);
        v("desciption", desciption);
        v("hint", hint);
    }
};
