#pragma once
// DriverTemplates: the driver models and the hair, beard and glasses they can wear, made from
// boxes. Each model carries its portrait camera. The names are what the traveller generator
// lists, in the same order, so a traveller's indices pick the same pieces here.
#include <string>
#include <vector>

#include "engine/Scene/Template.h"

class NPCDataGenerator;

class DriverTemplates {
public:
    static constexpr int NpcLayer = 8;  // named "NPC": the portrait camera films only this layer

    static std::vector<engine::Template> Models();
    static std::vector<engine::Template> Hairs();
    static std::vector<engine::Template> Beards();
    static std::vector<engine::Template> Glasses();
    static std::vector<std::string> Names(const std::vector<engine::Template>& templates);
    // Writes the model and accessory names into the generator's lists.
    static void FillGenerator(NPCDataGenerator& generator);
};
