#pragma once
// MeshFilter: the mesh a MeshRenderer on the same object draws.
#include <memory>

#include "engine/Render/Mesh.h"
#include "engine/Scene/Component.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;  // shared between objects built from the same template
};

}  // namespace engine
