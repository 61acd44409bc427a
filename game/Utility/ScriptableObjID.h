#pragma once
// ScriptableObjID: a content definition with the integer id that saved records refer to it by.
#include "engine/Resources/ScriptableObject.h"

class ScriptableObjID : public engine::ScriptableObject {
public:
    int id = 0;

    template <class V>
    void Visit(V& v) {
        v("id", id);
    }
};
