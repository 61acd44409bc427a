#pragma once
// CargoTemplates: a cargo stack per cargo type, keyed by the type's stackPrefab. Regular types
// are ten small open crates, five abreast in two rows so a stack fits across a truck's bed, each
// with a lid that swings open and one placement per contraband type inside; big types are a heap
// whose blend shape sweeps it flat.
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Scene/Template.h"

class CargoType;

class CargoTemplates {
public:
    static constexpr int CratesPerStack = 10;
    static constexpr int ContrabandLayer = 9;  // named "Contraband": the searcher's ray and beam
    static constexpr glm::vec3 HeapSize{2.0f, 0.9f, 3.0f};  // a heap's mound, standing on its spawn point

    static std::map<std::string, engine::Template> Stacks();
    // Cargo objects a line of this type can show: its crates, or 1 for a heap (the generator's limit).
    static int CountCargoObjects(const CargoType& type);
    static engine::Template HeapView();  // the sweep progress view
};
