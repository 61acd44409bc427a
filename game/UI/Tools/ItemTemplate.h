#pragma once
// ItemTemplate: the tool screen, its tabs, the upgrade offer and the repair.
#include <memory>

#include "engine/Scene/Template.h"

class ItemTemplate {
public:
    static engine::Template Screen();
};
