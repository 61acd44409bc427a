// The driver model: accessories by index, hand goals, and the portrait taken once, after the
// accessories exist.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/NPCObject.h"
#include "game/PassportPhotoMaker.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Physics/LayerMask.h"
#include "engine/Render/DrawList.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/Camera.h"
#include "engine/Scene3D/SceneRenderer.h"

using namespace engine;

namespace {

// Makes a template for an accessory that starts away from its parent's origin, so that a test can
// see the position being reset. The name is captured by value because the builder runs after this
// function has returned.
Template Accessory(const std::string& name) {
    return Template(name, [name](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create(name, parent);
        root.transform().localPosition = {3, 3, 3};
        return root;
    });
}

// A driver model with two hairs, one beard, no glasses and a portrait camera.
Template Driver() {
    // Wires the model by hand. The holders and the photo object are children of the root, so the
    // pointers kept in NPCObject refer to parts of the same model. The glasses list stays empty,
    // which makes index 0 already equal to its length.
    return Template("Driver", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("Driver", parent);
        auto& npc = root.AddComponent<NPCObject>();
        npc.npcHairs = {Accessory("HairA"), Accessory("HairB")};
        npc.npcBeards = {Accessory("Beard")};
        npc.hairHolder = &SceneObject::Create("Hair", &root).transform();
        npc.beardHolder = &SceneObject::Create("Beard", &root).transform();
        npc.glassesHolder = &SceneObject::Create("Glasses", &root).transform();
        auto& photo = SceneObject::Create("Photo", &root);
        auto& camera = photo.AddComponent<Camera>();
        // Starts switched off, so the model does not begin with an active portrait camera.
        camera.SetEnabled(false);
        auto& maker = photo.AddComponent<PassportPhotoMaker>();
        maker.photoCamera = &camera;
        npc.photoMaker = &maker;
        return root;
    });
}

class DriverModel : public testing::Test {
protected:
    void SetUp() override {
        LayerMask::SetLayerName(8, NPCObject::AccessoryLayer);
        backend.RecordFrames(true);
    }

    // Portrait passes the frame drew into the maker's texture.
    int PortraitPasses() const {
        int passes = 0;
        // Adds each comparison as 0 or 1, counting the passes of the latest frame whose target is
        // the portrait texture. Other cameras do not affect the number.
        for (const auto& pass : SceneRenderer::Frame().passes) passes += pass.camera.target == npc->photoMaker->texture;
        return passes;
    }

    // Members are initialised in the order of declaration: the seat has to stand before npc, whose
    // initialiser takes its address as the parent.
    HeadlessBackend backend;
    SceneObject& seat = SceneObject::Create("Seat");
    NPCObject* npc = Instantiate<NPCObject>(Driver(), &seat);
};

TEST_F(DriverModel, AccessoriesFollowTheIndicesAndAnIndexAtTheEndMeansNone) {
    NPCData data;
    // Hair 1 selects the second of two entries, which the name check below tells apart from the
    // first.
    data.hairIndex = 1;
    data.beardIndex = 1;  // the beard list's length
    data.glassesIndex = 0;
    npc->Init(data);

    SceneObject* hair = npc->hairHolder->sceneObject().GetChild(0);
    ASSERT_NE(hair, nullptr);
    // The suffix shows that a copy of the template was placed under the holder.
    EXPECT_EQ(hair->name(), "HairB(Clone)");
    EXPECT_EQ(hair->layer(), 8);
    // The template put the accessory at (3, 3, 3), so zero proves that Init moved it to the
    // holder's origin.
    EXPECT_EQ(hair->transform().localPosition, glm::vec3(0.0f));
    EXPECT_EQ(npc->beardHolder->sceneObject().childCount(), 0u);
    EXPECT_EQ(npc->glassesHolder->sceneObject().childCount(), 0u);
}

TEST_F(DriverModel, TheTextureIsAPortraitSizeAndMadeAtCreation) {
    // Neither Init nor a frame has run, so the texture must come from instantiating the model.
    ASSERT_NE(npc->photoMaker->texture, nullptr);
    EXPECT_EQ(npc->photoMaker->texture->Width(), 199);
    EXPECT_EQ(npc->photoMaker->texture->Height(), 256);
    EXPECT_TRUE(npc->photoMaker->texture->HasDepth());
    EXPECT_EQ(npc->photoMaker->photoCamera->targetTexture, npc->photoMaker->texture);
}

TEST_F(DriverModel, ThePortraitIsTakenOnceOnTheSecondFrameAfterTheAccessories) {
    NPCData data;
    data.hairIndex = 0;
    npc->Init(data);  // the vehicle dresses the model before its first frame

    std::vector<int> passes;
    for (int i = 0; i < 5; ++i) {
        Frame::Run(backend);
        passes.push_back(PortraitPasses());
    }
    // One entry per frame: nothing on the first, one portrait pass on the second and none
    // afterwards.
    EXPECT_EQ(passes, (std::vector<int>{0, 1, 0, 0, 0}));
    // The photo object, which also carries the camera, is inactive once the portrait is done.
    EXPECT_FALSE(npc->photoMaker->sceneObject().activeSelf());
    EXPECT_EQ(npc->hairHolder->sceneObject().childCount(), 1u);
}

TEST_F(DriverModel, HandsReachForTheirTargetsOnlyWhenSet) {
    auto& animator = npc->sceneObject().AddComponent<Animator>();
    // The template leaves the animator unset, so the test adds one and links it before giving the
    // hands their targets.
    npc->animator = &animator;
    auto& hand = SceneObject::Create("LeftHand", &npc->sceneObject());
    animator.SetHand(AvatarIKGoal::LeftHand, &hand);
    auto& otherHand = SceneObject::Create("RightHand", &npc->sceneObject());
    otherHand.transform().localPosition = {0.5f, 0, 0};
    animator.SetHand(AvatarIKGoal::RightHand, &otherHand);
    // Connects the animator's IK event to the driver. The reaching therefore happens while a frame
    // runs, not inside SetHandsTarget.
    auto ik = animator.OnAnimatorIK().Subscribe([&] { npc->OnAnimatorIK(); });
    auto& wheel = SceneObject::Create("Wheel");
    wheel.transform().localPosition = {1, 2, 3};
    npc->SetHandsTarget(&wheel.transform(), nullptr);

    Frame::Run(backend);
    // Compares the world position, since the hand is a child of the driver while the wheel is a
    // root object. The small tolerance absorbs rounding.
    EXPECT_NEAR(glm::distance(hand.transform().position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_EQ(otherHand.transform().localPosition, glm::vec3(0.5f, 0, 0));  // its own pose
}

}  // namespace
