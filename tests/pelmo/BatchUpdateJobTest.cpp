// The patch build job: which cells a patch owns, how many instances it places, and resuming.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FoliageFixture.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"
#include "pelmo/PatchCulling.h"

using namespace FoliageFixture;

namespace {

// The detail cells per side of the map and the patches per side. Most pairs used here don't divide
// evenly, so patches differ in size.
struct PartitionCase {
    int detail;
    int res;
};

// Every detail cell belongs to exactly one patch: with step 1 and no cap every cell gets one
// instance, so the patches' counts add up to the map and each equals its share.
class CellPartition : public testing::TestWithParam<PartitionCase> {};

TEST_P(CellPartition, EveryCellFallsInExactlyOnePatch) {
    const auto [detail, res] = GetParam();
    // The cap of 100000 lies far above the largest patch, 17 x 17 = 289 cells for 50 over 3, so it
    // can't hide a wrong share.
    Scene scene(100, detail, res, {Definition("Moss", PatchType::DynamicPatch, 100000)});
    scene.foliage->UpdateTypesSync(-1, Everything(), PatchType::All);
    int total = 0;
    for (int x = 0; x < res; ++x)
        for (int y = 0; y < res; ++y) {
            // Each patch runs from one rounded-down boundary to the next. For 50 cells and 3
            // patches the boundaries are 0, 16, 33 and 50, giving widths of 16, 17 and 17.
            // Neighbours share a boundary, so no cell is lost or counted twice.
            const int columns = (x + 1) * detail / res - x * detail / res;
            const int rows = (y + 1) * detail / res - y * detail / res;
            EXPECT_EQ(scene.MergedInstances(0, x * res + y), columns * rows) << "patch " << x << "," << y;
            total += scene.MergedInstances(0, x * res + y);
        }
    EXPECT_EQ(total, detail * detail);
}

INSTANTIATE_TEST_SUITE_P(Grids, CellPartition,
                         testing::Values(PartitionCase{50, 3}, PartitionCase{64, 4}, PartitionCase{37, 5}, PartitionCase{100, 7}));

// A clock that moves one millisecond at every reading: a budget of 2 ms then allows one step.
void TickEveryReading(BatchUpdateJob& job) {
    job.SetClock([now = int64_t{0}]() mutable { return ++now; });
}

TEST(BatchUpdateJob, ResumingUnderATinyBudgetPlacesWhatOneLongRunPlaces) {
    auto place = [](PatchType kind, float budget, int& calls) {
        Scene scene(64, 64, 4, {Definition("Tuft", kind, 40)});
        BatchUpdateJob& job = scene.foliage->Job();
        TickEveryReading(job);
        job.Start(5, -1, PatchType::All);
        for (calls = 0; !job.JobComplete() && calls < 10000; ++calls) job.Update(budget);
        std::vector<glm::vec3> placed;
        engine::SceneObject* patch = scene.Patch(0, 5);
        if (kind == PatchType::GrassPatch) {
            for (size_t i = 0; i < patch->childCount(); ++i) placed.push_back(patch->GetChild(i)->transform().localPosition);
            EXPECT_EQ(patch->GetComponent<PatchCulling>()->DetailPatches.size(), placed.size());
        } else {
            placed = patch->GetComponent<engine::MeshFilter>()->mesh->Vertices();
        }
        return placed;
    };
    for (PatchType kind : {PatchType::DynamicPatch, PatchType::GrassPatch}) {
        int longCalls = 0, shortCalls = 0;
        const auto once = place(kind, 1e9f, longCalls);
        const auto sliced = place(kind, 2, shortCalls);
        EXPECT_EQ(longCalls, 1);
        EXPECT_GT(shortCalls, 10);  // it did stop and resume
        EXPECT_EQ(once.size(), kind == PatchType::GrassPatch ? 40u : 160u);
        EXPECT_EQ(once, sliced);
    }
}

TEST(BatchUpdateJob, TheSameSeedRebuildsThePatchAndAnotherSeedMovesIt) {
    auto vertices = [](int seed) {
        Scene scene(64, 64, 4, {Definition("Tuft", PatchType::DynamicPatch, 20)});
        scene.foliage->RandomSeed = seed;
        // The rectangle covers a quarter of each side, which in a grid of 4 x 4 patches is patch
        // 0.
        scene.foliage->UpdateTypesSync(-1, {0, 0, 0.25f, 0.25f}, PatchType::All);
        return scene.Patch(0, 0)->GetComponent<engine::MeshFilter>()->mesh->Vertices();
    };
    // Each call builds its own scene, so equal results come from the seed and not from a patch
    // that was kept.
    EXPECT_EQ(vertices(3), vertices(3));
    EXPECT_NE(vertices(3), vertices(4));
}

TEST(BatchUpdateJob, CountsWholeMillisecondsAndDoesNothingWithoutABudget) {
    int64_t now = 40;  // outlives the job that reads it
    Scene scene(64, 64, 4, {Definition("Tuft", PatchType::DynamicPatch, 2)});
    BatchUpdateJob& job = scene.foliage->Job();
    job.Start(0, -1, PatchType::All);
    job.SetClock([&now] { return now; });  // a real clock may tick between two looks
    EXPECT_EQ(job.Update(0), 0.0f);
    EXPECT_FALSE(job.JobComplete());
    EXPECT_EQ(scene.Patch(0, 0), nullptr);
    job.SetClock([&now] { return now++ / 4; });  // a millisecond every fourth look
    const float spent = job.Update(1000);
    EXPECT_TRUE(job.JobComplete());
    EXPECT_EQ(spent, std::floor(spent));
    EXPECT_GT(spent, 0.0f);
    EXPECT_LT(spent, 1000.0f);
    EXPECT_EQ(PelmoBatchedFoliage().RuntimeFrameBudget, 16.0f);
}

struct CountCase {
    int candidates;
    int maxPerPatch;
    float density;  // while playing
    int meshVertices;
    int expected;
};

// The expected counts follow this order: the cap per patch, the density factor, then the limits
// set by the candidates and by the vertices of a 16-bit mesh. Cap 4 at density 0.5 gives 2, where
// halving the 10 candidates first would give 4.
class InstanceCount : public testing::TestWithParam<CountCase> {};

TEST_P(InstanceCount, FollowsCandidatesCapDensityAndTheVertexLimit) {
    const CountCase c = GetParam();
    Scene scene(64, 64, 4, {Definition("Shrub", PatchType::DynamicPatch, c.maxPerPatch, Blade(c.meshVertices))});
    for (int64_t& mask : scene.foliage->DataHolder->Data) mask = 0;
    // A patch spans 64 / 4 = 16 cells per side, so this fills patch 0 row by row. It has room for
    // 256 candidates, and the largest case uses 200.
    for (int i = 0; i < c.candidates; ++i) scene.foliage->SetTypeData(i % 16, i / 16, 0, true);
    scene.foliage->RuntimeDensityMultiplier = c.density;
    engine::Application::SetPlaying(true);
    BatchUpdateJob& job = scene.foliage->Job();
    job.Start(0, -1, PatchType::All);
    job.Update(1e9f);
    // The playing state is global, so it is switched off before the checks and doesn't reach later
    // tests.
    engine::Application::SetPlaying(false);
    // The case without vertices passes 1 instead of 0 as the vertices per instance, so the count
    // never works with a size of zero.
    EXPECT_EQ(scene.MergedInstances(0, 0, std::max(1, c.meshVertices)), c.expected);
    if (engine::SceneObject* patch = scene.Patch(0, 0)) {
        EXPECT_LE(patch->GetComponent<engine::MeshFilter>()->mesh->VertexCount(), engine::Mesh::MaxVertices16);
    }
}

// In the vertex case, 65 instances of 1000 vertices make 65,000, which 16-bit indices can still
// address, while 66 would not fit. Applying the density factor of 4 after that limit would exceed
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstanceCount,
    testing::Values(CountCase{10, 4, 1, 4, 4},           // the cap
                    CountCase{10, 4, 0.5f, 4, 2},        // the density factor
                    CountCase{10, 5, 0.5f, 4, 2},        // 2.5 rounds to the even 2
                    CountCase{10, 7, 0.5f, 4, 4},        // 3.5 rounds to the even 4
                    CountCase{10, 100, 3, 4, 10},        // more than the candidates: every candidate once
                    CountCase{200, 100, 4, 1000, 65},    // the vertex cap comes after the density factor
                    CountCase{10, 10, 1, 0, 0}));        // a mesh without vertices places nothing

TEST(BatchUpdateJob, WarnsAtEveryPreparationWhenAPatchCouldOverflowSixteenBitIndices) {
    Scene scene(64, 64, 4, {Definition("Bush", PatchType::DynamicPatch, 200, Blade(500))});
    std::vector<std::string> warnings;
    auto subscription = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string& line) {
        if (type == engine::LogType::Warning) warnings.push_back(line);
    });
    scene.foliage->UpdateTypesSync(1, {0, 0, 0.25f, 0.25f}, PatchType::All);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Type Bush(#0) MaxPerPatch too high"), std::string::npos);
    EXPECT_EQ(warnings[0].substr(warnings[0].size() - 3), "131");
    EXPECT_EQ(scene.MergedInstances(0, 0, 500), 131);
    // Warned again on the next preparation, and also where the patch has fewer candidates.
    for (int64_t& mask : scene.foliage->DataHolder->Data) mask = 0;
    scene.foliage->SetTypeData(0, 0, 0, true);
    scene.foliage->UpdateTypesSync(1, {0, 0, 0.25f, 0.25f}, PatchType::All);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(BatchUpdateJob, ScaleZeroPlacesNoInstanceAndLeavesNoNaN) {
    auto zero = Definition("Ghost", PatchType::DynamicPatch, 10);
    zero->ScaleVariation = {0, 0};
    Scene scene(64, 64, 4, {zero});
    scene.foliage->UpdateTypesSync(1, {0, 0, 0.25f, 0.25f}, PatchType::All);
    engine::SceneObject* patch = scene.Patch(0, 0);
    // The patch object is still created; only its mesh stays empty.
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->GetComponent<engine::MeshFilter>()->mesh->VertexCount(), 0u);
}

TEST(BatchUpdateJob, ACancelledBuildLeavesNoPartialInstancesAndIsBuiltAgainWhole) {
    Scene scene(64, 64, 4, {Definition("Blade", PatchType::GrassPatch, 30)});
    BatchUpdateJob& job = scene.foliage->Job();
    scene.foliage->MarkValidity(0, 0, false);
    TickEveryReading(job);
    job.Start(0, -1, PatchType::All);
    job.Update(2);
    engine::SceneObject* patch = scene.Patch(0, 0);
    ASSERT_NE(patch, nullptr);
    ASSERT_GT(patch->childCount(), 0u);
    job.CancelJob();
    EXPECT_EQ(patch->childCount(), 0u);
    EXPECT_NE(scene.foliage->PatchMask(0) & 1, 0);  // still to build

    scene.foliage->UpdateTypesSync(1, {0, 0, 0.25f, 0.25f}, PatchType::All);
    EXPECT_EQ(scene.Patch(0, 0)->childCount(), 30u);
    scene.foliage->UpdateTypesSync(1, {0, 0, 0.25f, 0.25f}, PatchType::All);  // a rebuild of a built patch
    EXPECT_EQ(scene.Patch(0, 0)->childCount(), 30u);
    EXPECT_EQ(scene.Patch(0, 0)->GetComponents<PatchCulling>().size(), 1u);
}

TEST(BatchUpdateJob, AKindFilterBuildsOnlyItsTypesAndATypeWithNothingToPlaceIsMarkedBuilt) {
    auto none = Definition("Nothing", PatchType::DynamicPatch, 0);
    Scene scene(64, 64, 4, {Definition("Blade", PatchType::GrassPatch, 5), Definition("Tree", PatchType::DynamicPatch, 2), none});
    scene.foliage->RecreatePatchesValidity(true);
    scene.foliage->Job().Start(0, scene.foliage->PatchMask(0), PatchType::DynamicPatch);
    scene.foliage->Job().Update(1e9f);
    // The filtered-out grass type doesn't even get a patch object.
    EXPECT_EQ(scene.Patch(0, 0), nullptr);
    EXPECT_EQ(scene.MergedInstances(1, 0), 2);
    EXPECT_EQ(scene.Patch(2, 0), nullptr);
    // Only bit 0 is left. Bit 1 was cleared by building the tree, and bit 2 although its cap of 0
    // placed nothing; otherwise that type would be queued again on every update.
    EXPECT_EQ(scene.foliage->PatchMask(0), 1);  // grass still to build
}

}  // namespace
