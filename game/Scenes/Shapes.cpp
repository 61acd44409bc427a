#include "game/Scenes/Shapes.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Core/Context.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/Scene3D/MeshRenderer.h"

namespace Shapes {

namespace {

// Compares the floats exactly, in the order x, y, z, tile, so sizes that differ only by rounding
// get separate meshes. A NaN would break the ordering that std::map relies on.
struct BoxKey {
    glm::vec3 size;
    float tile;
    bool operator<(const BoxKey& o) const {
        return std::tie(size.x, size.y, size.z, tile) < std::tie(o.size.x, o.size.y, o.size.z, o.tile);
    }
};

// Boxes of one size share their mesh within a context.
struct BoxMeshes {
    // The map holds a reference to each mesh, so a box mesh outlives the parts that used it and
    // stays until this cache goes.
    std::map<BoxKey, std::shared_ptr<engine::Mesh>> meshes;
};

// The corners always form the unit cube; size and tile affect only the uvs. Each face has its own
// four vertices, 24 in all, because corners shared between faces could not have separate normals
// and uvs.
std::shared_ptr<engine::Mesh> BuildBox(glm::vec3 size, float tile) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Box";
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
    const std::array<glm::vec3, 6> faces = {glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                            glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};
    for (const glm::vec3& n : faces) {
        // u across the face, v up it (along z on the top and bottom), so stripes painted up the
        // texture stand upright on walls and run along z on the ground.
        const bool flat = std::abs(n.y) > 0.5f;
        // On the top and bottom faces the y axis is parallel to the normal, and the cross product
        // below would be zero, so z serves as v there.
        const glm::vec3 v = flat ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::cross(v, n);
        // The number of repeats across and up the face. For size (4, 2, 1) and tile 2 the +z face
        // gets 4 / 2 = 2 by 2 / 2 = 1, and the +x face 1 / 2 = 0.5 by 1. The abs is needed because
        // u points along a negative axis on some faces. Without a positive tile the texture is
        // laid once over each face.
        const glm::vec2 extent = tile > 0.0f ? glm::vec2(glm::dot(glm::abs(u), size), glm::dot(glm::abs(v), size)) / tile
                                             : glm::vec2(1.0f);
        // Taken before the corners are added, so the indices 0 to 3 below refer to this face.
        const auto base = static_cast<uint32_t>(positions.size());
        for (const auto& [a, b] : std::array<std::array<float, 2>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            // n, u and v are unit axes, so each coordinate comes out as -0.5 or 0.5.
            positions.push_back(0.5f * (n + a * u + b * v));
            normals.push_back(n);
            uvs.emplace_back((a * 0.5f + 0.5f) * extent.x, (b * 0.5f + 0.5f) * extent.y);
        }
        // u x v is n, so these wind counter-clockwise seen from outside.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(0, std::move(uvs));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Mesh> BoxMesh() { return TiledBoxMesh(glm::vec3(1.0f), 0.0f); }

std::shared_ptr<engine::Mesh> TiledBoxMesh(glm::vec3 size, float tile) {
    // Without tiling the size has no effect on the mesh, so it is replaced by 1 in the key and all
    // such boxes share one entry. The reference points into the map, so the assignment below also
    // fills the cache.
    auto& mesh = engine::Context::Current().Get<BoxMeshes>().meshes[BoxKey{tile > 0.0f ? size : glm::vec3(1.0f), tile}];
    if (!mesh) mesh = BuildBox(size, tile);
    return mesh;
}

// The origin is at the centre of the base, not in the middle as with the box, so a part's position
// is where the cone stands. The underside has no faces, and no uvs are set.
std::shared_ptr<engine::Mesh> ConeMesh() {
    constexpr int segments = 12;
    constexpr float top = 0.08f;  // radius of the flat top
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Cone";
    std::vector<glm::vec3> positions, normals;
    std::vector<uint32_t> indices;
    // The wall moves in by 0.5 - 0.08 = 0.42 over a height of 1, so its normal leans up by 0.42
    // for each unit outward.
    const float slope = (0.5f - top) / 1.0f;  // outward per unit up
    // One step more than there are segments: the last column repeats the first, so the wall
    // indices can run on without wrapping. That gives 13 columns of two vertices, base at even and
    // top at odd indices.
    for (int i = 0; i <= segments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / segments;
        const glm::vec3 out(std::cos(angle), 0, std::sin(angle));
        const glm::vec3 n = glm::normalize(out + glm::vec3(0, slope, 0));
        positions.push_back(out * 0.5f);
        positions.push_back(out * top + glm::vec3(0, 1, 0));
        normals.push_back(n);
        normals.push_back(n);
    }
    for (uint32_t i = 0; i < segments; ++i) {
        const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        for (uint32_t index : {a, b, c, c, b, d}) indices.push_back(index);
    }
    // The top gets its own rim vertices, since those of the wall have slanted normals. The centre
    // is index 26 and the rim follows from 27 to 39.
    const auto centre = static_cast<uint32_t>(positions.size());  // the top, facing up
    positions.emplace_back(0, 1, 0);
    normals.emplace_back(0, 1, 0);
    for (int i = 0; i <= segments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / segments;
        positions.emplace_back(std::cos(angle) * top, 1, std::sin(angle) * top);
        normals.emplace_back(0, 1, 0);
    }
    for (uint32_t i = 0; i < segments; ++i)
        for (uint32_t index : {centre, centre + 2 + i, centre + 1 + i}) indices.push_back(index);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<engine::Mesh> QuadMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Quad";
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
    mesh->SetUVs(0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

// The even indices lie on the left end and the odd ones on the right. Side and caps share these 24
// vertices, so each rim vertex has one normal blended from both. No uvs are set.
std::shared_ptr<engine::Mesh> CylinderMesh() {
    constexpr int segments = 12;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Cylinder";
    std::vector<glm::vec3> positions;
    std::vector<uint32_t> indices;
    for (int i = 0; i < segments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / segments;
        const float y = 0.5f * std::cos(angle);
        const float z = 0.5f * std::sin(angle);
        positions.emplace_back(-0.5f, y, z);
        positions.emplace_back(0.5f, y, z);
    }
    for (uint32_t i = 0; i < segments; ++i) {
        // The modulo closes the ring: the last segment, i = 11, joins vertices 22 and 23 to 0 and
        // 1.
        const uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % segments), d = c + 1;
        for (uint32_t index : {a, c, b, b, c, d}) indices.push_back(index);
    }
    // Each fan starts from a rim vertex, 0 on the left and 1 on the right, so 12 corners need 10
    // triangles per cap. The two orders are opposite because the caps face opposite ways.
    for (uint32_t i = 1; i + 1 < segments; ++i) {  // the two caps as fans
        for (uint32_t index : {0u, 2 * (i + 1), 2 * i}) indices.push_back(index);
        for (uint32_t index : {1u, 2 * i + 1, 2 * (i + 1) + 1}) indices.push_back(index);
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetTriangles(std::move(indices));
    // Works from the positions and triangles, so both must be set first.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// Each call returns a new material, so changing it affects only the parts it was given to.
std::shared_ptr<engine::Material> Lit(const std::string& name, engine::Color color) {
    auto material = std::make_shared<engine::Material>(engine::ShaderName::Lit);
    material->name = name;
    material->SetMainColor(color);
    return material;
}

std::shared_ptr<engine::Material> Textured(const std::string& name, engine::Color color, SurfaceTexture surface) {
    auto material = Lit(name, color);
    material->SetMainTexture(SceneTextures::Get(surface));
    return material;
}

engine::SceneObject& Part(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    engine::SceneObject& part = Empty(name, parent, position);
    // The scale is passed on to children as well. Group parts under an Empty, whose scale is left
    // alone, unless they are meant to stretch with this one.
    part.transform().localScale = size;
    part.AddComponent<engine::MeshFilter>().mesh = std::move(mesh);
    part.AddComponent<engine::MeshRenderer>().SetMaterial(std::move(material));
    return part;
}

engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                         std::shared_ptr<engine::Material> material) {
    return Part(name, parent, position, size, BoxMesh(), std::move(material));
}

engine::SceneObject& TiledBox(const std::string& name, engine::SceneObject& parent, glm::vec3 position, glm::vec3 size,
                              float tile, std::shared_ptr<engine::Material> material) {
    // The same size goes to the mesh and to the scale. The repeats are worked out for that size,
    // so changing the part's scale later stretches the texture.
    return Part(name, parent, position, size, TiledBoxMesh(size, tile), std::move(material));
}

engine::SceneObject& LyingFlat(engine::SceneObject& slab) {
    if (auto* renderer = slab.GetComponent<engine::MeshRenderer>()) renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    return slab;
}

engine::SceneObject& Empty(const std::string& name, engine::SceneObject& parent, glm::vec3 position) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    object.transform().localPosition = position;
    return object;
}

}  // namespace Shapes
