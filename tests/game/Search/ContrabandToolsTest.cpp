// Breaking surfaces with tools and collecting contraband into the warehouse.
#include <string>
#include <vector>

#include "SearchScene.h"

namespace {

using Visibility = Contraband::Visibility;

// Follows a hidden placement from its reveal through the strikes on its surface to the warehouse.
// The tests act on the axe and the storage in the save data, so they see the same state the
// searcher changes. An axe strike takes 50 of 100 health and 3 of 10 durability.
class ContrabandToolsTest : public SearchScene {
protected:
    void SetUp() override {
        SearchScene::SetUp();
        removed = Events::HiddenContrabandRemoved.Subscribe([this](Contraband* c) { removedEvents.push_back(c); });
    }
    // A hidden placement, revealed, with its indicator tapped.
    Contraband& RevealedStash(const std::string& name = "Stash") {
        Contraband& stash = AddPlacement(name, Visibility::Hidden);
        // Begin replaces the list, so after this call the searcher works with the new placement
        // alone, even if a test used others before.
        searcher->Begin(Placements({&stash}));
        Reveal(stash);
        ContrabandIndicator* marker = searcher->FindIndicator(&stash);
        // An ASSERT cannot be used here, because it returns without a value and this method
        // returns a reference. The check for null below keeps a failed lookup from crashing the
        // test.
        EXPECT_NE(marker, nullptr);
        // Goes through the button and not straight to Clicked, so its connection to the indicator
        // is exercised too.
        if (marker) marker->GetComponent<engine::UI::Button>()->Press();
        return stash;
    }
    std::shared_ptr<Item> Axe() const { return GameState::GetItem(ItemType::Axe); }
    std::vector<StorageSlot>& Storage() const { return GameState::saveData().contrabandStorage; }
    void FillStorage(int slots) const {
        // Filled with Cash, while the placements hold Drugs, so a stored find can be told from the
        // filling.
        for (int i = 0; i < slots; ++i) Storage().push_back({SlotOccupation::Contraband, ContrabandType::Cash});
    }

    std::vector<Contraband*> removedEvents;
    engine::Subscription removed;
};

// --- Surfaces and hits -------------------------------------------------------------------------

TEST_F(ContrabandToolsTest, ASurfaceAnswersForTheToolsItListsAndNothingForOthers) {
    EXPECT_EQ(surface->GetItemParams(axe.get()).damageMultiplier, 2.0f);
    EXPECT_EQ(surface->GetItemParams(axe.get()).durabilityCost, 3.0f);
    // A tool missing from the list and no tool at all get the same empty entry. Its zeros are what
    // make an unlisted tool harmless: no damage and no wear.
    for (const ItemDefinition* other : std::vector<const ItemDefinition*>{knife.get(), nullptr}) {
        ContrabandSurface::ItemParams none = surface->GetItemParams(other);
        EXPECT_FALSE(none.item);
        EXPECT_EQ(none.damageMultiplier, 0.0f);
        EXPECT_EQ(none.durabilityCost, 0.0f);
        EXPECT_EQ(none.hitClip, nullptr);
    }
}

TEST_F(ContrabandToolsTest, AHitDamagesByTheSurfaceAndWearsTheToolDownToZero) {
    struct Case {
        const char* name;
        std::shared_ptr<ItemDefinition> tool;
        float durabilityBefore, healthAfter, durabilityAfter;
    };
    const Case cases[] = {
        {"listed tool", axe, 10.0f, 50.0f, 7.0f},
        {"wear is floored at zero", axe, 2.0f, 50.0f, 0.0f},
        {"unlisted tool neither damages nor wears", knife, 10.0f, 100.0f, 10.0f},
    };
    // Damage is the tool's own value times the surface's multiplier, 50 for the axe. A durability
    // of 2 less the cost of 3 would be -1 and is held at 0, yet that strike still does full
    // damage.
    for (const Case& test : cases) {
        Contraband& stash = AddPlacement(test.name, Visibility::Hidden);
        auto tool = MakeItem(test.tool, test.durabilityBefore);
        // Use decides by durability alone whether the callback runs, so it returns true for the
        // knife as well, although the knife achieves nothing.
        EXPECT_TRUE(tool->Use([&](Item& used) { stash.Damage(used); })) << test.name;
        EXPECT_EQ(stash.data->health, test.healthAfter) << test.name;
        EXPECT_EQ(tool->durability, test.durabilityAfter) << test.name;
    }
}

TEST_F(ContrabandToolsTest, AWornOutToolDoesNotHit) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    auto tool = MakeItem(axe, 0.0f);
    // Use refuses at zero durability and does not run the callback, which is why the health stays
    // whole.
    EXPECT_FALSE(tool->Use([&](Item& used) { stash.Damage(used); }));
    EXPECT_EQ(stash.data->health, 100.0f);
}

TEST_F(ContrabandToolsTest, HealthMayFallBelowZero) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    stash.data->health = 10.0f;
    auto tool = MakeItem(axe);
    // Called directly, without the durability check that Use makes. 10 - 50 = -40: health has no
    // floor, unlike durability, so a broken surface has to be recognised by zero or less, not by
    // zero alone.
    stash.Damage(*tool);
    EXPECT_EQ(stash.data->health, -40.0f);
}

TEST_F(ContrabandToolsTest, TheFirstHitMakesTheParticlesUnderThePlacementAndEveryHitPlaysThem) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    // Builds a fresh object under whatever parent it is given, so the parent checked below is the
    // one chosen by Damage.
    stash.particlesPrefab = engine::Template("Chips", [](engine::SceneObject* parent) -> engine::SceneObject& {
        auto& root = engine::SceneObject::Create("Chips", parent);
        root.AddComponent<engine::ParticleSystem>();
        return root;
    });
    auto tool = MakeItem(axe);
    stash.Damage(*tool);
    ASSERT_TRUE(stash.particles);
    engine::ParticleSystem* first = stash.particles.get();
    EXPECT_EQ(first->sceneObject().parent(), &stash.sceneObject());
    EXPECT_TRUE(first->isPlaying());
    glm::vec3 tilted = first->transform().localRotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(tilted.y, 1.0f, 1e-5f);  // -90 degrees about X turns forward to up

    // Stopped by hand, so that playing again afterwards proves the second hit restarted it. The
    // same system and a child count of one show that it is reused, not built again.
    first->Stop();
    stash.Damage(*tool);
    EXPECT_EQ(stash.particles.get(), first);
    EXPECT_EQ(stash.sceneObject().childCount(), 1u);
    EXPECT_TRUE(first->isPlaying());
}

// --- Tools panel -------------------------------------------------------------------------------

TEST_F(ContrabandToolsTest, ARevealedIndicatorOffersTheSurfacesTools) {
    Contraband& stash = RevealedStash();
    EXPECT_TRUE(searcher->toolsPanel->activeSelf());
    EXPECT_EQ(searcher->FocusedContraband(), &stash);
    ASSERT_EQ(searcher->ToolButtonCount(), 1);
    // The button holds the very item from the save data, not a copy, so a strike wears the
    // player's own axe.
    EXPECT_EQ(ToolButton(0)->item, Axe());
    EXPECT_EQ(ToolButton(0)->sceneObject().parent(), &searcher->itemsLayout->sceneObject());
    EXPECT_EQ(searcher->toolsBGImage->sprite, searcher->toolsBGs[0]);
}

TEST_F(ContrabandToolsTest, AnIndicatorNotYetRevealedIgnoresTaps) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    searcher->Begin(Placements({&stash}));
    searcher->ToggleFlashlight();
    // About half of the search, enough for a marker to exist but not for a reveal.
    BeamOn(stash, 30);
    searcher->FindIndicator(&stash)->Clicked();
    EXPECT_FALSE(searcher->toolsPanel->activeSelf());
    EXPECT_EQ(searcher->FocusedIndicator(), nullptr);
}

// The index is the number of tools less one, held between 0 and the last background: 0 tools give
// 0 and 4 tools give 2.
TEST_F(ContrabandToolsTest, ThePanelBackgroundFollowsTheNumberOfTools) {
    struct Case {
        int tools;
        int background;
    };
    // Three backgrounds: for 1, 2 and 3 or more tools; no tools uses the first.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
    for (const Case& test : cases) {
        // The same axe entry repeated, so the button count shows that one button is made per
        // entry, with no merging of equal tools. The buttons of the row before must be gone by
        // then, or the count would be too high.
        surface->itemParams.assign(static_cast<size_t>(test.tools), {axe, 2.0f, 3.0f, nullptr});
        Contraband& stash = RevealedStash("Stash " + std::to_string(test.tools));
        EXPECT_EQ(searcher->ToolButtonCount(), test.tools);
        EXPECT_EQ(searcher->toolsBGImage->sprite, searcher->toolsBGs[static_cast<size_t>(test.background)])
            << test.tools << " tools";
        // The image takes on the size of the chosen sprite, so a background of another width is
        // not stretched.
        glm::vec2 native = searcher->toolsBGs[static_cast<size_t>(test.background)]->NativeSize();
        EXPECT_EQ(searcher->toolsBGImage->rectTransform()->sizeDelta, native) << test.tools << " tools";
        // Clears the spot, so the next row's beam meets only its own placement.
        engine::World::DestroyImmediate(&stash.sceneObject());
    }
}

// Two strikes take the health from 100 through 50 to 0, and reaching exactly 0 already breaks the
// surface. That moment closes the tools panel, opens the collect panel, raises the event and
// changes the marker's icon.
TEST_F(ContrabandToolsTest, StrikesBreakTheSurfaceAndOpenTheCollectPanelOnce) {
    Contraband& stash = RevealedStash();
    ContrabandIndicator* marker = searcher->FindIndicator(&stash);

    ToolButton(0)->Click();
    EXPECT_EQ(stash.data->health, 50.0f);
    EXPECT_EQ(Axe()->durability, 7.0f);
    EXPECT_EQ(marker->damageImages[0]->fillAmount, 0.5f);
    EXPECT_EQ(ToolButton(0)->durability->fillAmount, 0.7f);
    EXPECT_TRUE(searcher->toolsPanel->activeSelf());
    EXPECT_TRUE(removedEvents.empty());

    ToolButton(0)->Click();
    EXPECT_EQ(stash.data->health, 0.0f);
    EXPECT_FALSE(searcher->toolsPanel->activeSelf());
    EXPECT_TRUE(searcher->collectPanel->activeSelf());
    EXPECT_EQ(removedEvents, std::vector<Contraband*>{&stash});
    EXPECT_EQ(marker->iconImage->sprite, damagedIcon);

    ToolButton(0)->Click();  // the tools panel is closed: no further strike
    // Two strikes at 3 each: 10 - 6 = 4. A third would have left 1.
    EXPECT_EQ(Axe()->durability, 4.0f);
    EXPECT_EQ(removedEvents.size(), 1u);

    marker->Clicked();  // a broken surface offers the contraband, not the tools
    EXPECT_FALSE(searcher->toolsPanel->activeSelf());
    EXPECT_TRUE(searcher->collectPanel->activeSelf());
}

TEST_F(ContrabandToolsTest, AWornOutToolOpensTheToolScreenAndDoesNotHit) {
    // Worn out before the panel is built. The click then leads to the tool screen, and the tools
    // panel stays open behind it.
    Axe()->durability = 0.0f;
    Contraband& stash = RevealedStash();
    ToolButton(0)->Click();
    EXPECT_EQ(stash.data->health, 100.0f);
    EXPECT_EQ(toolScreens, std::vector<ItemType>{ItemType::Axe});
    EXPECT_TRUE(searcher->toolsPanel->activeSelf());
}

TEST_F(ContrabandToolsTest, TheLastDurabilityWearsTheToolToBroken) {
    // Less than one strike costs. The strike still lands with full damage and leaves the tool at
    // 0; only the next click is turned away to the tool screen.
    Axe()->durability = 2.0f;
    Contraband& stash = RevealedStash();
    ToolButton(0)->Click();
    EXPECT_EQ(stash.data->health, 50.0f);
    EXPECT_EQ(Axe()->durability, 0.0f);
    EXPECT_TRUE(ToolButton(0)->brokenIndicator->activeSelf());
    ToolButton(0)->Click();
    EXPECT_EQ(stash.data->health, 50.0f);
    EXPECT_EQ(toolScreens.size(), 1u);
}

TEST_F(ContrabandToolsTest, AToolClickWithoutAnOpenToolsPanelDoesNothing) {
    Contraband& stash = RevealedStash();
    // The button outlives the closed panel and can still receive a click, so the searcher itself
    // has to check that the panel is open.
    searcher->toolsPanel->SetActive(false);
    ToolButton(0)->Click();
    EXPECT_EQ(stash.data->health, 100.0f);
    EXPECT_EQ(Axe()->durability, 10.0f);
}

// --- Collecting --------------------------------------------------------------------------------

TEST_F(ContrabandToolsTest, CollectingAVisiblePlacementStoresItAndHidesIt) {
    Contraband& bag = AddPlacement("Bag", Visibility::Visible);
    searcher->Begin(Placements({&bag}));
    TapOn(bag);
    searcher->CollectContraband();

    ASSERT_EQ(Storage().size(), 1u);
    EXPECT_EQ(Storage()[0].occupation, SlotOccupation::Contraband);
    EXPECT_EQ(Storage()[0].contrabandType, ContrabandType::Drugs);
    EXPECT_TRUE(bag.data->wasTakenOut);
    // A visible placement disappears when it is taken, while a hidden one stays active and only
    // its marker changes.
    EXPECT_FALSE(bag.sceneObject().activeSelf());
    EXPECT_FALSE(searcher->collectPanel->activeSelf());
    EXPECT_EQ(searcher->FocusedContraband(), nullptr);
    EXPECT_EQ(ShownToast(), "");  // one slot of two used: no warning
}

TEST_F(ContrabandToolsTest, CollectingABrokenHiddenPlacementKeepsItsMarkerWithTheTakenOutIcon) {
    Contraband& stash = RevealedStash();
    // Two strikes break the surface; until then the contraband cannot be collected.
    ToolButton(0)->Click();
    ToolButton(0)->Click();
    searcher->CollectContraband();
    EXPECT_EQ(Storage().size(), 1u);
    EXPECT_TRUE(stash.sceneObject().activeSelf());
    EXPECT_EQ(searcher->FindIndicator(&stash)->iconImage->sprite, takenOutIcon);

    searcher->FindIndicator(&stash)->Clicked();  // taken out: nothing more to offer
    EXPECT_FALSE(searcher->toolsPanel->activeSelf());
    EXPECT_FALSE(searcher->collectPanel->activeSelf());
}

TEST_F(ContrabandToolsTest, AFullWarehouseRefusesAndKeepsThePanelOpen) {
    FillStorage(2);
    Contraband& bag = AddPlacement("Bag", Visibility::Visible);
    searcher->Begin(Placements({&bag}));
    TapOn(bag);
    EXPECT_EQ(searcher->storageStateText->text(), "2/2");
    // The refusal must come before anything changes: no slot added, the placement not marked as
    // taken, and the focus kept.
    searcher->CollectContraband();

    EXPECT_EQ(Storage().size(), 2u);
    EXPECT_FALSE(bag.data->wasTakenOut);
    EXPECT_TRUE(bag.sceneObject().activeSelf());
    EXPECT_TRUE(searcher->collectPanel->activeSelf());
    EXPECT_EQ(ShownToast(), "The warehouse is full");

    Storage().pop_back();  // room again: the same contraband can be collected later
    // Works without another tap because the refused attempt left the placement in focus.
    searcher->CollectContraband();
    EXPECT_EQ(Storage().size(), 2u);
    EXPECT_TRUE(bag.data->wasTakenOut);
}

TEST_F(ContrabandToolsTest, TakingTheLastFreeSlotStoresAndThenWarns) {
    FillStorage(1);
    Contraband& bag = AddPlacement("Bag", Visibility::Visible);
    searcher->Begin(Placements({&bag}));
    TapOn(bag);
    searcher->CollectContraband();
    // The piece fills slot 2 of 2. The same message as for a refusal appears, but here the
    // contraband has been stored.
    EXPECT_EQ(Storage().size(), 2u);
    EXPECT_TRUE(bag.data->wasTakenOut);
    EXPECT_EQ(ShownToast(), "The warehouse is full");
}

TEST_F(ContrabandToolsTest, CollectingWhatIsAlreadyTakenOutOrStillBehindItsSurfaceDoesNothing) {
    config->baseStorageCapacity = 3;  // room left, so only the placement's state refuses
    Contraband& bag = AddPlacement("Bag", Visibility::Visible);
    searcher->Begin(Placements({&bag}));
    TapOn(bag);
    searcher->CollectContraband();
    // The first collection cleared the focus, so this second press has nothing to act on.
    searcher->CollectContraband();  // the panel pressed again
    EXPECT_EQ(Storage().size(), 1u);

    Contraband& stash = RevealedStash();  // revealed, surface whole
    // Makes sure the refusal below is due to the unbroken surface and not to a missing focus.
    ASSERT_EQ(searcher->FocusedContraband(), &stash);
    searcher->CollectContraband();
    EXPECT_EQ(Storage().size(), 1u);
    EXPECT_FALSE(stash.data->wasTakenOut);

    ToolButton(0)->Click();
    ToolButton(0)->Click();  // the surface breaks
    searcher->CollectContraband();
    ASSERT_EQ(Storage().size(), 2u);
    searcher->FindIndicator(&stash)->Clicked();  // its marker tapped again focuses what is gone
    // Here the placement is in focus once more, so only its taken-out state stops it from being
    // stored twice.
    ASSERT_EQ(searcher->FocusedContraband(), &stash);
    searcher->CollectContraband();
    EXPECT_EQ(Storage().size(), 2u);
}

}  // namespace
