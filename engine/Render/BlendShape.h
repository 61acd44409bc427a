#pragma once
// BlendShape: a named set of vertex offsets a renderer can blend into its mesh by weight.
// Frames are kept in rising weight; a weight between two frames blends between them, a weight
// below the first frame scales it from nothing (the usual weights run 0..100).
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

struct BlendShapeFrame {
    float weight = 100.0f;                 // the weight at which the offsets apply in full
    std::vector<glm::vec3> deltaVertices;  // one per mesh vertex
    std::vector<glm::vec3> deltaNormals;   // empty, or one per mesh vertex
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
};

}  // namespace engine
