#pragma once
// ClosedSurface: whether a sub-mesh's triangles enclose space, every face wound counter-clockwise
// as seen from outside. From outside such a surface a face turned away from the eye always lies
// behind one turned towards it, so a renderer may leave the turned-away faces out. Open shapes
// (a sign, a card of grass) and shapes wound the other way are not closed. Needs no graphics API.
#include "engine/Render/Mesh.h"

namespace engine {

class ClosedSurface {
public:
    // Faces that meet at a hard edge carry their own copies of its corners: corners at the same
    // position count as one.
    static bool Test(const Mesh& mesh, int subMesh);
};

}  // namespace engine
