#pragma once
// Primitives: the shapes our placeholder scenery is built from (there are no art files).
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Render/Color.h"
#include "engine/Render/Mesh.h"
#include "engine/Scene/SceneObject.h"

class Primitives {
public:
    static std::shared_ptr<engine::Mesh> Cube();  // unit cube centred on the origin, flat faces

    // A coloured box: position of its centre, size per axis.
    static engine::SceneObject& Box(const std::string& name, engine::SceneObject* parent, glm::vec3 position,
                                    glm::vec3 size, engine::Color color);
};
