#pragma once
// RowStack: rows of one height stacked down from the top of a holder (list rows of pooled
// panels). A holder given more rows than its height takes is shrunk to fit, so a long list
// stays on its screen.
#include "engine/Scene/SceneObject.h"

class RowStack {
public:
    static void Place(engine::SceneObject& row, int index);         // index 0 at the top
    static void Fit(engine::SceneObject& holder, int rows);         // scales the holder down when needed
};
