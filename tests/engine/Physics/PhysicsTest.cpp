/*
 * Checks ray casts, sphere casts, layer masks and the choice among several colliders by building
 * small scenes and comparing the results with geometry worked out by hand. Placement and Place
 * turn a table row into a scene object with a collider, and the parameterised fixtures run one
 * test body over each row; plain tests cover activity, movement and camera rays. The queries take
 * no world argument and see whatever objects exist at the time of the call, so a test places its
 * colliders before it casts. The expected numbers also assume that no collider from another test
 * is still in the world.
 */
#include "engine/Physics/Physics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Physics/BoxCollider.h"
#include "engine/Platform/Screen.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"

using namespace engine;

namespace {

constexpr float Eps = 1e-4f;
// About 0.7071. It gives the components of a unit vector at 45 degrees, and it is also how far a
// unit box reaches from its centre once turned by 45 degrees.
const float R2 = std::sqrt(0.5f);  // cos 45°

enum class Shape { Box, Sphere };

// The defaults describe a unit box at the origin with faces at -0.5 and 0.5 on each axis, so an
// empty {} in the tables below stands for that box.
struct Placement {
    Shape shape = Shape::Box;
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};  // degrees
    glm::vec3 scale{1.0f};
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box edge lengths; x is the radius of a sphere
};

// The collider belongs to the new scene object, so the returned reference is good only while that
// object lives.
Collider& Place(const Placement& p, const std::string& name = "shape") {
    SceneObject& o = SceneObject::Create(name);
    o.transform().localPosition = p.position;
    // glm::quat built from a vec3 reads Euler angles in radians, while the tables are written in
    // degrees.
    o.transform().localRotation = glm::quat(glm::radians(p.euler));
    o.transform().localScale = p.scale;
    if (p.shape == Shape::Box) {
        auto& box = o.AddComponent<BoxCollider>();
        box.center = p.center;
        box.size = p.size;
        return box;
    }
    auto& sphere = o.AddComponent<SphereCollider>();
    sphere.center = p.center;
    sphere.radius = p.size.x;
    return sphere;
}

Collider& PlaceBox(glm::vec3 position, const std::string& name = "box") {
    return Place({Shape::Box, position}, name);
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what, float eps = Eps) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

// A real hit cannot have a negative distance, so -1 shows whether a query wrote to the hit.
RaycastHit NoHit() {
    RaycastHit h;
    h.distance = -1.0f;
    return h;
}

// --- Rays against one shape ------------------------------------------------------------------

struct RayCase {
    // Becomes the suffix of the gtest name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* name;
    Placement shape;
    Ray ray;
    float maxDistance;
    bool hits;
    // The expected values below have defaults so that rows for a miss can stop after the hits
    // flag.
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
    glm::vec3 point{0.0f};
};

class RayAgainstShape : public testing::TestWithParam<RayCase> {};

TEST_P(RayAgainstShape, HitsWhereTheSurfaceIs) {
    const RayCase& c = GetParam();
    Collider& collider = Place(c.shape);
    RaycastHit hit = NoHit();
    bool hitSomething = Physics::Raycast(c.ray, c.maxDistance, LayerMask{LayerMask::Everything}, hit);
    // An ASSERT, because after a wrong answer here the hit holds nothing worth comparing, and its
    // collider may be null.
    ASSERT_EQ(hitSomething, c.hits);
    if (!c.hits) {
        // Compared exactly: the value must be the untouched one from NoHit, not merely close to
        // it.
        EXPECT_EQ(hit.distance, -1.0f) << "a miss leaves the hit alone";
        return;
    }
    EXPECT_EQ(hit.collider.get(), &collider);
    EXPECT_NEAR(hit.distance, c.distance, Eps);
    ExpectNear(hit.normal, c.normal, "normal");
    ExpectNear(hit.point, c.point, "point");
}

const float Far = Physics::Infinity;

// Worked rows: the box turned by 45 degrees has its near surface at z = |x| - 0.7071, so the ray
// at x = 0.2 lands at z = -0.5071 after 4.4929. A centre of (0, 0, 1) turned 90 degrees about y
// moves to (1, 0, 0), where the ray at x = 1 finds it. The sphere at x = 3 is met 0.6 off its
// centre, and sqrt(1 - 0.36) = 0.8 gives distance 4.2 and normal (0.6, 0, -0.8). Distances are in
// world units even for a direction of length 10, a maximum equal to the distance still hits, and a
// start inside a shape misses it.
INSTANTIATE_TEST_SUITE_P(
    Table, RayAgainstShape,
    testing::Values(
        RayCase{"AxisAlignedBoxFront", {}, {{0, 0, -5}, {0, 0, 1}}, Far, true, 4.5f, {0, 0, -1}, {0, 0, -0.5f}},
        RayCase{"AxisAlignedBoxFromAbove", {}, {{0.2f, 3, 0.1f}, {0, -1, 0}}, Far, true, 2.5f, {0, 1, 0}, {0.2f, 0.5f, 0.1f}},
        RayCase{"UnnormalisedDirection", {}, {{0, 0, -5}, {0, 0, 10}}, Far, true, 4.5f, {0, 0, -1}, {0, 0, -0.5f}},
        RayCase{"RotatedBoxHitsTheTurnedFace",
                {Shape::Box, {0, 0, 0}, {0, 45, 0}},
                {{0.2f, 0, -5}, {0, 0, 1}},
                Far, true, 5.0f - (0.7071068f - 0.2f),
                {R2, 0, -R2}, {0.2f, 0, 0.2f - 0.7071068f}},
        RayCase{"RotatedBoxMissedPastItsCorner",
                {Shape::Box, {0, 0, 0}, {0, 45, 0}},
                {{0.75f, 0, -5}, {0, 0, 1}},
                Far, false},
        RayCase{"ScaledBox", {Shape::Box, {0, 0, 0}, {0, 0, 0}, {2, 1, 1}}, {{5, 0, 0}, {-1, 0, 0}}, Far, true, 4.0f, {1, 0, 0}, {1, 0, 0}},
        RayCase{"BoxCentreFollowsRotation",
                {Shape::Box, {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}},
                {{1, 0, -5}, {0, 0, 1}},
                Far, true, 4.5f, {0, 0, -1}, {1, 0, -0.5f}},
        RayCase{"BoxMissedAbove", {}, {{0, 0.6f, -5}, {0, 0, 1}}, Far, false},
        RayCase{"BoxBehindTheRay", {}, {{0, 0, -5}, {0, 0, -1}}, Far, false},
        RayCase{"BoxBeyondMaxDistance", {}, {{0, 0, -5}, {0, 0, 1}}, 4.4f, false},
        RayCase{"BoxAtExactlyMaxDistance", {}, {{0, 0, -5}, {0, 0, 1}}, 4.5f, true, 4.5f, {0, 0, -1}, {0, 0, -0.5f}},
        RayCase{"StartInsideBox", {}, {{0, 0, 0.2f}, {0, 0, 1}}, Far, false},
        RayCase{"ZeroDirection", {}, {{0, 0, -5}, {0, 0, 0}}, Far, false},
        RayCase{"NegativeMaxDistance", {}, {{0, 0, -5}, {0, 0, 1}}, -1.0f, false},
        RayCase{"ScaledSphere",
                {Shape::Sphere, {0, 0, 0}, {0, 0, 0}, {2, 2, 2}, {0, 0, 0}, {0.5f, 0, 0}},
                {{0, 0, -5}, {0, 0, 1}},
                Far, true, 4.0f, {0, 0, -1}, {0, 0, -1}},
        RayCase{"SphereOffCentreHit",
                {Shape::Sphere, {3, 0, 0}, {}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}},
                {{3.6f, 0, -5}, {0, 0, 1}},
                Far, true, 5.0f - 0.8f, {0.6f, 0, -0.8f}, {3.6f, 0, -0.8f}},
        RayCase{"SphereMissedJustOutside",
                {Shape::Sphere, {0, 0, 0}, {}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}},
                {{1.01f, 0, -5}, {0, 0, 1}},
                Far, false},
        RayCase{"StartInsideSphere",
                {Shape::Sphere, {0, 0, 0}, {}, {1, 1, 1}, {0, 0, 0}, {1, 0, 0}},
                {{0, 0, 0.5f}, {0, 0, 1}},
                Far, false}),
    [](const testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

// --- Layers ----------------------------------------------------------------------------------

TEST(LayerMaskTable, NamesMapToLayersAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Contraband"), -1);
    LayerMask::SetLayerName(8, "Contraband");
    LayerMask::SetLayerName(9, "NPC");
    EXPECT_EQ(LayerMask::NameToLayer("Contraband"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "NPC");
    // Layer n is bit n of the mask, so layers 8 and 9 give 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Contraband", "NPC"}).value, (1u << 8) | (1u << 9));
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"NPC"}).value, 1u << 9);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1) << "an empty name names no unnamed layer";
}

TEST(LayerMaskTable, BadNamesAndLayersAreReportedAndIgnored) {
    // The unknown name adds no bit and does not spoil the rest: Default is layer 0, which leaves
    // 1.
    EXPECT_EQ(LayerMask::GetMask({"Default", "NoSuchLayer"}).value, 1u);
    LayerMask::SetLayerName(32, "Beyond");
    LayerMask::SetLayerName(-1, "Before");
    EXPECT_EQ(LayerMask::NameToLayer("Beyond"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Before"), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The mask has 32 bits, for layers 0 to 31, so even the full mask must answer false for 32 and
    // not shift past its width.
    EXPECT_FALSE(LayerMask{LayerMask::Everything}.Contains(32));
}

TEST(LayerMaskTable, NamesBelongToTheEngineContext) {
    // When this runs after NamesMapToLayersAndMasks in the same process, it passes only if the
    // name given to layer 8 there has not been carried over.
    EXPECT_EQ(LayerMask::NameToLayer("Contraband"), -1) << "a fresh context starts with only Default";
}

struct MaskCase {
    const char* name;
    uint32_t mask;
    const char* expected;  // name of the object hit, "" for none
};

class RayLayerMask : public testing::TestWithParam<MaskCase> {};

TEST_P(RayLayerMask, OnlyLayersInTheMaskAreHit) {
    // Both boxes lie on the path of the cast, the one on layer 3 in front, so the mask alone
    // decides which is reported.
    PlaceBox({0, 0, 2}, "near on 3").sceneObject().SetLayer(3);
    PlaceBox({0, 0, 4}, "far on 8").sceneObject().SetLayer(8);
    RaycastHit hit;
    bool any = Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, Physics::Infinity, LayerMask{GetParam().mask}, hit);
    // The collider is read only after a hit; an empty name stands for a miss and matches the "" in
    // the table.
    std::string got = any ? hit.collider->sceneObject().name() : "";
    EXPECT_EQ(got, GetParam().expected);

    RaycastHit sphereHit;
    any = Physics::SphereCast({0, 0, -5}, 0.2f, {0, 0, 1}, Physics::Infinity, LayerMask{GetParam().mask}, sphereHit);
    got = any ? sphereHit.collider->sceneObject().name() : "";
    EXPECT_EQ(got, GetParam().expected) << "sphere casts filter the same way";
}

// OnlyFar is the row that shows a masked-out collider does not block the one behind it.
// DefaultOnly selects layer 0, on which neither box lies, so it finds nothing, just like the empty
// mask.
INSTANTIATE_TEST_SUITE_P(Table, RayLayerMask,
                         testing::Values(MaskCase{"Everything", LayerMask::Everything, "near on 3"},
                                         MaskCase{"OnlyFar", 1u << 8, "far on 8"},
                                         MaskCase{"OnlyNear", 1u << 3, "near on 3"},
                                         MaskCase{"DefaultOnly", 1u, ""},
                                         MaskCase{"Nothing", 0u, ""}),
                         [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

// --- Several colliders -----------------------------------------------------------------------

TEST(Raycast, NearestHitComesFirstWhateverTheOrderOfCreation) {
    // Created out of order on purpose, so a result in creation order would fail. The front faces
    // are at z = 1.5, 3.5 and 5.5, which puts the hits at 6.5, 8.5 and 10.5 from the ray's start;
    // the box at x = 3 begins at x = 2.5 and is missed.
    PlaceBox({0, 0, 6}, "third");
    PlaceBox({0, 0, 2}, "first");
    PlaceBox({0, 0, 4}, "second");
    PlaceBox({3, 0, 4}, "aside");
    Ray ray{{0, 0, -5}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, Physics::Infinity, LayerMask{LayerMask::Everything}, hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "first");

    std::vector<std::string> order;
    // RaycastAll has to return its hits sorted by distance, since the names are compared in
    // sequence.
    for (const RaycastHit& h : Physics::RaycastAll(ray, Physics::Infinity, LayerMask{LayerMask::Everything}))
        order.push_back(h.collider->sceneObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    // 9 lies between the second hit at 8.5 and the third at 10.5.
    EXPECT_EQ(Physics::RaycastAll(ray, 9.0f, LayerMask{LayerMask::Everything}).size(), 2u) << "max distance cuts the list";
}

// Three colliders stand in line: the child at the origin, then front, then back. Hiding the
// nearest one makes the next show up, so each name returned tells which colliders took part in
// that query.
TEST(Raycast, OnlyActiveObjectsAndEnabledCollidersTakePart) {
    Collider& front = PlaceBox({0, 0, 2}, "front");
    PlaceBox({0, 0, 4}, "back");
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    child.AddComponent<BoxCollider>();

    Ray ray{{0, 0, -5}, {0, 0, 1}};
    // Casts anew on every call, so each expectation sees the state left by the lines just before
    // it.
    auto firstHit = [&]() -> std::string {
        RaycastHit hit;
        return Physics::Raycast(ray, Physics::Infinity, LayerMask{LayerMask::Everything}, hit)
                   ? hit.collider->sceneObject().name()
                   : "";
    };
    EXPECT_EQ(firstHit(), "child");
    // Only the parent is switched; the child's own flag is not touched, yet its collider must drop
    // out, and it returns when the parent is active again.
    parent.SetActive(false);
    EXPECT_EQ(firstHit(), "front") << "an inactive parent hides the collider";
    front.sceneObject().SetActive(false);
    EXPECT_EQ(firstHit(), "back");
    front.sceneObject().SetActive(true);
    front.SetEnabled(false);
    EXPECT_EQ(firstHit(), "back") << "a disabled collider is ignored";
    front.SetEnabled(true);
    EXPECT_EQ(firstHit(), "front");
    // From here on the reference front refers to a destroyed collider and must not be used.
    World::DestroyImmediate(&front.sceneObject());
    EXPECT_EQ(firstHit(), "back") << "a destroyed collider is gone";
    parent.SetActive(true);
    EXPECT_EQ(firstHit(), "child");
}

TEST(Raycast, CollidersOfInspectedTemplatesAreNeverHit) {
    {
        // The inner block ends the scope before the cast, so what counts is that the object was
        // created under it, not that it is still in force. The box sits at the origin, right in
        // the ray's path.
        World::InertScope inert;
        SceneObject::Create("template part").AddComponent<BoxCollider>();
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, Physics::Infinity, LayerMask{LayerMask::Everything}, hit));
}

TEST(Raycast, FollowsAColliderThatMoves) {
    Collider& box = PlaceBox({0, 0, 2});
    RaycastHit hit;
    // Nothing is called between the move and the casts, so a query must work from the current
    // transform. The box now covers x from 4.5 to 5.5: the ray at x = 0 misses and the one at x =
    // 5 hits.
    box.transform().localPosition = {5, 0, 2};
    EXPECT_FALSE(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, Physics::Infinity, LayerMask{LayerMask::Everything}, hit));
    EXPECT_TRUE(Physics::Raycast({{5, 0, -5}, {0, 0, 1}}, Physics::Infinity, LayerMask{LayerMask::Everything}, hit));
}

TEST(Raycast, ATapThroughTheCameraFindsTheColliderUnderIt) {
    // Fixes the meaning of the pixel coordinates below: at this size (400, 300) is the centre of
    // the view and (10, 10) is close to a corner.
    Screen::SetSize(800, 600);
    SceneObject& eye = SceneObject::Create("camera");
    Camera& camera = eye.AddComponent<Camera>();
    LayerMask::SetLayerName(8, "Contraband");
    PlaceBox({0, 0, 5}, "placement").sceneObject().SetLayer(8);
    // The layer must have its name by now, because GetMask leaves out names it does not know.
    LayerMask mask = LayerMask::GetMask({"Contraband"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(camera.ScreenPointToRay({400, 300}), Physics::Infinity, mask, hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "placement");
    ExpectNear(hit.point, {0, 0, 4.5f}, "front face");
    EXPECT_FALSE(Physics::Raycast(camera.ScreenPointToRay({10, 10}), Physics::Infinity, mask, hit));
}

// --- Sphere casts ----------------------------------------------------------------------------

struct SphereCase {
    const char* name;
    Placement shape;
    glm::vec3 origin;
    float radius;
    glm::vec3 direction;
    bool hits;
    // How far the centre of the sphere travels until contact, so it is shorter than the way to the
    // surface: with radius 0.25 the box face 4.5 away gives 4.25.
    float distance = 0.0f;
    // The touched point on the collider, not the sphere's centre; the normal points from here
    // towards that centre.
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

class SphereAgainstShape : public testing::TestWithParam<SphereCase> {};

TEST_P(SphereAgainstShape, TouchesAtTheFirstContact) {
    const SphereCase& c = GetParam();
    Place(c.shape);
    RaycastHit hit;
    ASSERT_EQ(Physics::SphereCast(c.origin, c.radius, c.direction, Physics::Infinity, LayerMask{LayerMask::Everything}, hit),
              c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit.distance, c.distance, Eps);
    ExpectNear(hit.point, c.point, "point");
    ExpectNear(hit.normal, c.normal, "normal", 1e-3f);  // a grazing touch fixes the normal less tightly
}

const float Rs = 0.2f;
// 0.198, which is 1 percent less than the radius, so the sphere only just catches the edge.
const float EdgeIn = 0.99f * Rs;                                 // just inside touching range
// Pythagoras with the radius as hypotenuse: sqrt(0.04 - 0.039204) is about 0.0282, so the centre
// travels 4.5 - 0.0282 = 4.4718 before it touches.
const float EdgeSlide = std::sqrt(Rs * Rs - EdgeIn * EdgeIn);   // how far short of the edge's plane the centre stops

// The near-miss rows catch a cast that merely grows the box by the radius. Beside the corner the
// centre runs at x = y = 0.5 + 0.202 * 0.7071, about 0.643, which is inside a box grown to 0.7 but
// 0.202 away from the real edge, more than the radius of 0.2. The overlap rows start too close:
// 0.1 from the box face with radius 0.2, and 0.8 between sphere centres whose radii add up to 1.
// Such a start reports no hit.
INSTANTIATE_TEST_SUITE_P(
    Table, SphereAgainstShape,
    testing::Values(
        SphereCase{"BoxFace", {}, {0, 0, -5}, 0.25f, {0, 0, 1}, true, 4.25f, {0, 0, -0.5f}, {0, 0, -1}},
        SphereCase{"GrazesABoxEdge", {}, {-5, 0.5f + EdgeIn, 0}, Rs, {1, 0, 0}, true, 4.5f - EdgeSlide,
                   {-0.5f, 0.5f, 0}, glm::normalize(glm::vec3(-EdgeSlide, EdgeIn, 0))},
        SphereCase{"PassesJustOverABoxEdge", {}, {-5, 0.5f + 1.01f * Rs, 0}, Rs, {1, 0, 0}, false},
        SphereCase{"GrazesABoxCorner", {}, {0.5f + EdgeIn * R2, 0.5f + EdgeIn * R2, -5}, Rs, {0, 0, 1}, true,
                   4.5f - EdgeSlide, {0.5f, 0.5f, -0.5f}, glm::normalize(glm::vec3(EdgeIn * R2, EdgeIn * R2, -EdgeSlide))},
        SphereCase{"PassesJustBesideABoxCorner", {}, {0.5f + 1.01f * Rs * R2, 0.5f + 1.01f * Rs * R2, -5}, Rs, {0, 0, 1}, false},
        SphereCase{"RotatedBoxTopEdge", {Shape::Box, {0, 0, 0}, {0, 0, 45}}, {0, 5, 0}, Rs, {0, -1, 0}, true,
                   5.0f - 0.7071068f - Rs, {0, 0.7071068f, 0}, {0, 1, 0}},
        SphereCase{"StartsOverlappingTheBox", {}, {0, 0, -0.6f}, 0.2f, {0, 0, 1}, false},
        SphereCase{"Sphere",
                   {Shape::Sphere, {0, 0, 0}, {}, {1, 1, 1}, {0, 0, 0}, {0.5f, 0, 0}},
                   {0, 0, -5}, 0.5f, {0, 0, 1}, true, 4.0f, {0, 0, -0.5f}, {0, 0, -1}},
        SphereCase{"StartsOverlappingTheSphere",
                   {Shape::Sphere, {0, 0, 0}, {}, {1, 1, 1}, {0, 0, 0}, {0.5f, 0, 0}},
                   {0, 0, -0.8f}, 0.5f, {0, 0, 1}, false},
        SphereCase{"ZeroRadiusIsARay", {}, {0, 0, -5}, 0.0f, {0, 0, 1}, true, 4.5f, {0, 0, -0.5f}, {0, 0, -1}},
        SphereCase{"ZeroDirection", {}, {0, 0, -5}, 0.2f, {0, 0, 0}, false}),
    [](const testing::TestParamInfo<SphereCase>& info) { return std::string(info.param.name); });

TEST(SphereCast, NearestColliderWinsAndMaxDistanceLimits) {
    PlaceBox({0, 0, 4}, "far");
    // The ball covers x from 0.2 to 0.4, and its centre is 0.3 off the path, less than the radii's
    // sum of 0.35. Contact comes after about 6.82, ahead of the far box at 8.25.
    Place({Shape::Sphere, {0.3f, 0, 2}, {}, {1, 1, 1}, {0, 0, 0}, {0.1f, 0, 0}}, "near ball");
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, -5}, 0.25f, {0, 0, 1}, Physics::Infinity, LayerMask{LayerMask::Everything}, hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "near ball") << "a thin ray would miss it; the sphere does not";
    // Both contacts lie well beyond a travel of 1.
    EXPECT_FALSE(Physics::SphereCast({0, 0, -5}, 0.25f, {0, 0, 1}, 1.0f, LayerMask{LayerMask::Everything}, hit));
}

}  // namespace
