// Cargo at the unloading area and on the truck: stacks, crates, unique placement names,
// taken-out pieces, camera drags and the heap.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Cargo/CargoInteraction.h"
#include "game/Cargo/CargoObject.h"
#include "game/Cargo/CargoPlace.h"
#include "game/Cargo/CargoStack.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
#include "game/UI/Search/CargoInteractionView.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Cameras/DollyTrack.h"
#include "engine/Loop/Frame.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/Scene3D/MeshFilter.h"
#include "engine/UI/Image.h"

using namespace engine;

namespace {

// The first fixture spawns cargo lines at an unloading area and checks which crates and contraband
// placements are visible, how they are named and how they are found again. Crates, Type and Line
// build its input: a stack template, a cargo type that names the template, and a line saying how
// many crates there are and which of them hold something. A second fixture works on a heap that
// drags sweep away, where progress drives a blend shape and a fill image. The last test checks
// that blend shape on the mesh itself. The order of this array matters, because it fixes each
// type's position inside a crate.
constexpr ContrabandType Types[] = {ContrabandType::Cash, ContrabandType::Alcohol, ContrabandType::Tobacco,
                                    ContrabandType::Drugs};

// Six crates, each with one placement per contraband type and a lid tween.
Template Crates() {
    // The lambda builds a new tree on each instantiation, so stacks never share crates.
    return Template("CargoStack_Crates", [](SceneObject* parent) -> SceneObject& {
        auto& root = SceneObject::Create("CargoStack_Crates", parent);
        root.AddComponent<CargoStack>();
        // More crates than any line here asks for, so that the surplus has to be hidden.
        for (int i = 0; i < 6; ++i) {
            auto& crate = SceneObject::Create("Crate", &root);
            auto& object = crate.AddComponent<CargoObject>();
            AnimationDef lid;
            lid.animationFlags = AnimationTarget::Rotation;
            lid.transform = &crate.transform();
            lid.eulerTo = {90, 0, 0};
            // Opening plays this tween, and a crate without any animation refuses to open.
            object.tween.animations.push_back(lid);
            object.tween.duration = 0.2f;
            for (ContrabandType type : Types) {
                // All placements start with the same name, so any difference between names comes
                // from the stack's Init.
                auto& placement = SceneObject::Create("Inside", &crate);
                placement.AddComponent<Contraband>().type = type;
            }
        }
        return root;
    });
}

std::shared_ptr<CargoType> Type(int id, bool big) {
    auto type = std::make_shared<CargoType>();
    type->id = id;
    type->bigCargo = big;
    type->stackPrefab = "CargoStack_Crates";
    return type;
}

// Entries of holding are crate indexes and must be below count. Line(1, 3, Drugs, {1}) gives the
// placements false, true, false and a record for the middle crate only; the other two records stay
// null.
CargoData Line(int typeId, int count, ContrabandType type = ContrabandType::None, std::vector<int> holding = {}) {
    CargoData line;
    line.typeId = typeId;
    line.count = count;
    line.contrabandType = type;
    line.contrabandPlacement.assign(static_cast<size_t>(count), false);
    line.contrabandData.resize(static_cast<size_t>(count));
    for (int j : holding) {
        line.contrabandPlacement[static_cast<size_t>(j)] = true;
        line.contrabandData[static_cast<size_t>(j)] = std::make_shared<ContrabandData>();
    }
    return line;
}

class Unloading : public testing::Test {
protected:
    void SetUp() override {
        Resources::Add(std::make_shared<GameConfig>());
        auto list = std::make_shared<CargoTypesList>();
        list->elements = {AssetRef<CargoType>(crates), AssetRef<CargoType>(grain)};
        place.cargoList = list;
        // The key must equal the type's stackPrefab, the name by which the place picks a template.
        place.stackTemplates = {{"CargoStack_Crates", Crates()}};
        // Points are matched to lines by index, so three points allow up to three lines.
        for (int i = 0; i < 3; ++i) place.spawnPoints.emplace_back(&SceneObject::Create("Point", &area).transform());
        place.camera = &camera;
    }

    // Needs a point that holds a stack, as it dereferences the first child.
    SceneObject& Spawned(size_t point) { return *place.spawnPoints[point]->sceneObject().GetChild(0); }
    // Includes hidden crates, so it returns all six whatever the line's count.
    std::vector<CargoObject*> CratesAt(size_t point) { return Spawned(point).GetComponentsInChildren<CargoObject>(true); }

    static InputEventData Drag(glm::vec2 delta) {
        InputEventData data;
        data.type = InputEventType::Drag;
        data.dragDelta = delta;
        return data;
    }

    std::shared_ptr<CargoType> crates = Type(1, false);  // the list only links its types
    std::shared_ptr<CargoType> grain = Type(2, true);
    SceneObject& area = SceneObject::Create("CargoPlace");
    CargoPlace& place = area.AddComponent<CargoPlace>();
    VirtualCamera& camera = SceneObject::Create("CargoCamera", &area).AddComponent<VirtualCamera>();
};

// Adding the component is enough: Init has not been called at this point.
TEST_F(Unloading, ThePlaceRegistersItself) { EXPECT_EQ(GameState::cargoPlace().get(), &place); }

TEST_F(Unloading, ABigLineStaysOnTheTruckAndLeavesItsSpawnPointEmpty) {
    place.SpawnCargo({Line(2, 1), Line(1, 4)});
    EXPECT_EQ(place.spawnPoints[0]->childCount(), 0u);
    EXPECT_EQ(place.spawnPoints[1]->childCount(), 1u);
    EXPECT_EQ(place.spawnedStacks.size(), 1u);
    // The cargo tab names what stayed behind; the next inspection starts with nothing kept.
    ASSERT_EQ(place.keptOnVehicle.size(), 1u);
    EXPECT_EQ(place.keptOnVehicle[0], grain->cargoName);
    place.DestroySpawnedCargo();
    EXPECT_TRUE(place.keptOnVehicle.empty());
}

TEST_F(Unloading, AStackShowsExactlyTheLineCount) {
    place.SpawnCargo({Line(1, 4)});
    const auto crates = CratesAt(0);
    ASSERT_EQ(crates.size(), 6u);
    // Surplus crates are switched off, not removed: 0 to 3 are active, 4 and 5 are hidden.
    for (size_t j = 0; j < crates.size(); ++j) EXPECT_EQ(crates[j]->sceneObject().activeSelf(), j < 4) << j;
}

TEST_F(Unloading, ACrateShowsOnlyThePlacementOfTheLinesType) {
    const CargoData line = Line(1, 3, ContrabandType::Drugs, {1});
    place.SpawnCargo({line});
    const auto crates = CratesAt(0);
    for (size_t j = 0; j < 3; ++j) {
        for (Contraband* c : crates[j]->GetComponentsInChildren<Contraband>(true)) {
            // Of the twelve placements in these three crates one may be active, the Drugs one in
            // crate 1.
            EXPECT_EQ(c->sceneObject().activeSelf(), j == 1 && c->type == ContrabandType::Drugs) << j;
            // Hidden placements are given the camera too, so it does not depend on what is shown.
            EXPECT_EQ(c->visibleInCamera.get(), &camera);
        }
    }
    const auto found = place.GetContrabandsInCargo();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->type, ContrabandType::Drugs);
    EXPECT_EQ(found[0]->data, line.contrabandData[1]);  // the record itself
}

TEST_F(Unloading, PlacementNamesAreUniqueAndTheSameForEveryCopy) {
    // Three pieces in all: crates 0 and 2 of the first line and crate 1 of the second, which makes
    // names[2] the second line's piece.
    const std::vector<CargoData> lines = {Line(1, 3, ContrabandType::Cash, {0, 2}), Line(1, 2, ContrabandType::Cash, {1})};
    place.SpawnCargo(lines);
    std::vector<std::string> names;
    for (Contraband* c : place.GetContrabandsInCargo()) names.push_back(c->name());
    EXPECT_EQ(names.size(), 3u);
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    // The truck's copy of the second line carries the same names.
    auto& truckPoint = SceneObject::Create("TruckPoint");
    auto* copy = Instantiate<CargoStack>(Crates(), &truckPoint);
    // The last argument is the line's index and has to be the same as at the unloading area,
    // because the names are built from it. The copy gets no camera.
    copy->Init(lines[1], nullptr, 1);
    std::vector<std::string> copyNames;
    // Without the argument only visible placements are returned, here the single one that holds
    // something.
    for (Contraband* c : copy->GetComponentsInChildren<Contraband>()) copyNames.push_back(c->name());
    EXPECT_EQ(copyNames, std::vector<std::string>{names[2]});
    EXPECT_EQ(place.FindContraband(names[2])->data, lines[1].contrabandData[1]);
}

TEST_F(Unloading, APieceTakenOutStaysHiddenButCanStillBeFoundByName) {
    CargoData line = Line(1, 2, ContrabandType::Alcohol, {0});
    // Must be set before spawning, which is when the stack decides what to show.
    line.contrabandData[0]->wasTakenOut = true;
    place.SpawnCargo({line});
    EXPECT_TRUE(place.GetContrabandsInCargo().empty());
    // The last argument is the placement's position in the crate: Alcohol is second in Types, so
    // 1.
    Contraband* piece = place.FindContraband(CargoStack::PlacementName(0, 0, 1));
    ASSERT_NE(piece, nullptr);
    EXPECT_FALSE(piece->sceneObject().activeSelf());
    EXPECT_EQ(piece->type, ContrabandType::Alcohol);
}

TEST_F(Unloading, SpawningAgainReplacesTheStacks) {
    place.SpawnCargo({Line(1, 2)});
    SceneObject* first = &Spawned(0);
    place.SpawnCargo({Line(1, 2)});
    // The list holds only the new stack at once, while the old object leaves its point later, so
    // the child count is checked after a frame.
    EXPECT_EQ(place.spawnedStacks.size(), 1u);
    HeadlessBackend backend;
    Frame::Run(backend);
    EXPECT_EQ(place.spawnPoints[0]->childCount(), 1u);
    // The old pointer is only compared and must not be dereferenced, since its object has been
    // destroyed.
    EXPECT_NE(place.spawnPoints[0]->sceneObject().GetChild(0), first);
    place.DestroySpawnedCargo();
    EXPECT_TRUE(place.spawnedStacks.empty());
}

TEST_F(Unloading, ACrateOpensOnceAndNeverCloses) {
    place.SpawnCargo({Line(1, 1)});
    CargoObject* crate = CratesAt(0)[0];
    EXPECT_TRUE(crate->ToggleOpen());
    EXPECT_TRUE(crate->isOpen);
    // A second call neither closes the crate nor reports an opening.
    EXPECT_FALSE(crate->ToggleOpen());
    crate->tween.animations.clear();
    // Marked closed again, so the lack of animations is the only reason left to refuse.
    crate->isOpen = false;
    EXPECT_FALSE(crate->ToggleOpen());  // nothing to animate
}

TEST_F(Unloading, DragsPanTheCameraUnlessTheFlashlightIsOn) {
    auto& track = SceneObject::Create("Track", &area).AddComponent<DollyTrack>();
    track.waypoints = {{0, 0, 0}, {10, 0, 0}};
    camera.dollyTrack = &track;
    camera.pathPosition = 0.5f;
    bool flashlight = false;
    place.flashlightOn = [&] { return flashlight; };
    place.Init();
    // Only the horizontal part counts: 0.5 - 0.1 = 0.4. The larger vertical part would give 0.1.
    InputSystem::InputEvent().Raise(Drag({0.1f, 0.4f}));
    EXPECT_FLOAT_EQ(camera.pathPosition, 0.4f);
    flashlight = true;
    InputSystem::InputEvent().Raise(Drag({0.1f, 0.4f}));
    EXPECT_FLOAT_EQ(camera.pathPosition, 0.4f);
    // Switched off before Deinit, so that nothing but the ended subscription can stop the last
    // drag.
    flashlight = false;
    place.Deinit();
    InputSystem::InputEvent().Raise(Drag({0.1f, 0.4f}));
    EXPECT_FLOAT_EQ(camera.pathPosition, 0.4f);
}

// The heap: progress from drags, its blend shape and the progress view.
class Heap : public testing::Test {
protected:
    void SetUp() override {
        Resources::Add(std::make_shared<GameConfig>());
        heap.renderer = &heapObject.AddComponent<SkinnedMeshRenderer>();
        heap.interactionView = Template("HeapView", [](SceneObject* parent) -> SceneObject& {
            auto& root = SceneObject::Create("HeapView", parent);
            root.AddComponent<CargoInteractionView>();
            auto& fill = SceneObject::Create<UI::RectTransform>("Fill", &root);
            fill.AddComponent<UI::Image>().fillAmount = 0.7f;
            return root;
        });
    }

    static InputEventData Drag(glm::vec2 delta) {
        InputEventData data;
        data.type = InputEventType::Drag;
        data.dragDelta = delta;
        return data;
    }
    // Reads through heap.view, so it may only be called while the view is open.
    float Fill() const { return heap.view->GetComponentInChildren<UI::Image>()->fillAmount; }

    SceneObject& heapObject = SceneObject::Create("Heap");
    CargoInteraction& heap = heapObject.AddComponent<CargoInteraction>();
};

TEST_F(Heap, DragsAdvanceTheProgressTheBlendShapeAndTheFill) {
    heap.Begin();
    ASSERT_TRUE(heap.view);
    EXPECT_EQ(Fill(), 0.0f);
    InputSystem::InputEvent().Raise(Drag({0.3f, 0.4f}));  // length 0.5, times 0.5
    EXPECT_FLOAT_EQ(heap.progress, 0.25f);
    // Blend shape weights run to 100, so a progress of 0.25 becomes 25.
    EXPECT_FLOAT_EQ(heap.renderer->GetBlendShapeWeight(0), 25.0f);
    EXPECT_FLOAT_EQ(Fill(), 0.25f);
    InputEventData tap = Drag({1, 1});
    // The tap carries a larger delta than the drag did, so if its type were ignored the progress
    // would clearly change.
    tap.type = InputEventType::Tap;
    InputSystem::InputEvent().Raise(tap);
    EXPECT_FLOAT_EQ(heap.progress, 0.25f);
}

TEST_F(Heap, OneLongDragFinishesItAndLaterBeginsDoNothing) {
    heap.Begin();
    // Length 2 times 0.5 is exactly 1, the finished state. Reaching it ends the interaction and
    // removes the view without a call to End.
    InputSystem::InputEvent().Raise(Drag({2.0f, 0.0f}));
    EXPECT_EQ(heap.progress, 1.0f);
    EXPECT_FLOAT_EQ(heap.renderer->GetBlendShapeWeight(0), 100.0f);
    EXPECT_FALSE(heap.isActive);
    EXPECT_FALSE(heap.view);
    // Finished progress is kept, so a swept heap can't be started again.
    heap.Begin();
    EXPECT_FALSE(heap.isActive);
    EXPECT_FALSE(heap.view);
}

TEST_F(Heap, EndStopsListeningAndKeepsTheProgress) {
    heap.Begin();
    InputSystem::InputEvent().Raise(Drag({0.2f, 0.0f}));
    heap.End();
    // Raised between End and Begin, so it must be lost: progress stays at 0.2 * 0.5 = 0.1.
    InputSystem::InputEvent().Raise(Drag({0.2f, 0.0f}));
    EXPECT_FLOAT_EQ(heap.progress, 0.1f);
    heap.Begin();
    InputSystem::InputEvent().Raise(Drag({0.2f, 0.0f}));
    // The second Begin continues from 0.1 and adds another 0.1 instead of starting over.
    EXPECT_FLOAT_EQ(heap.progress, 0.2f);
}

}  // namespace

namespace {

TEST(HeapMesh, TheSweptShapeFlattensTheDrawnMeshButNotTheSharedOne) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    // One offset per vertex: only the top one moves, down by its full height at weight 100.
    mesh->AddBlendShapeFrame("Swept", 100.0f, {{0, 0, 0}, {0, -1, 0}, {0, 0, 0}});
    auto& object = SceneObject::Create("Heap");
    object.AddComponent<MeshFilter>().mesh = mesh;
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();

    renderer.SetBlendShapeWeight(0, 50.0f);
    const auto& drawn = object.GetComponent<MeshFilter>()->mesh;
    // The renderer must deform a copy, since other objects may draw the same mesh.
    ASSERT_NE(drawn, mesh);
    // Half the weight applies half the offset: 1 - 0.5 = 0.5.
    EXPECT_FLOAT_EQ(drawn->Vertices()[1].y, 0.5f);
    EXPECT_FLOAT_EQ(mesh->Vertices()[1].y, 1.0f);
    renderer.SetBlendShapeWeight(0, 100.0f);
    // Weights apply to the original vertices: 1 - 1 = 0. Starting from the half-lowered copy would
    // end at -0.5.
    EXPECT_FLOAT_EQ(object.GetComponent<MeshFilter>()->mesh->Vertices()[1].y, 0.0f);
}

}  // namespace
