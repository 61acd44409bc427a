// What the search sounds like: each find, reveal, switch and broken tool plays its effect once.
#include <filesystem>
#include <string>
#include <vector>

#include "game/Audio/AudioSystem.h"
#include "SearchScene.h"
#include "engine/Audio/Mixer.h"
#include "engine/AudioComponents/AudioSourceComponent.h"
#include "engine/Platform/Application.h"

namespace {

using Visibility = Contraband::Visibility;

// A mono clip of 80 samples at 8000 per second, so 10 ms long. Only the name matters here: Heard
// tells the effects apart by it.
std::shared_ptr<const engine::AudioClip> Clip(const char* name) {
    return std::make_shared<engine::AudioClip>(name, 1, 8000, std::vector<float>(80, 0.1f));
}

// Adds a working AudioSystem to the search scene and gives the searcher a library of named clips,
// so a test can compare the effects played with a list of names.
class ContrabandSoundsTest : public SearchScene {
protected:
    void SetUp() override {
        SearchScene::SetUp();
        engine::Application::SetPersistentDataPath(textsRoot.string());
        AudioSystem::ConfigureMixer(engine::Mixer::Current().Groups());
        auto& root = engine::SceneObject::Create("AudioSystem");
        service = &root.AddComponent<AudioSystem>();
        service->mixer = &engine::Mixer::Current().Groups();
        service->musicSource = &engine::SceneObject::Create("Music", &root).AddComponent<engine::AudioSourceComponent>();
        service->basicSoundSource =
            &engine::SceneObject::Create("Sfx", &root).AddComponent<engine::AudioSourceComponent>();
        // Starts the AudioSystem. Its mixer and both sources have to be assigned before this.
        engine::World::RunPendingStarts();

        auto library = std::make_shared<SFXLibrary>();
        library->contrabandFound = Clip("contrabandFound");
        library->contrabandRevealed = Clip("contrabandRevealed");
        library->flashlightOn = Clip("flashlightOn");
        library->flashlightOff = Clip("flashlightOff");
        library->toolDestroyed = Clip("toolDestroyed");
        searcher->sfx = library;
    }
    // The effects played so far, in order (the pool holds eight).
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        // The next free index equals the number of effects played only until the pool wraps round,
        // so a test should stay below eight effects.
        for (int i = 0; i < service->nextSoundIdx; ++i)
            names.push_back(service->PoolSource(static_cast<size_t>(i))->clip()->Name());
        return names;
    }

    AudioSystem* service = nullptr;
};

TEST_F(ContrabandSoundsTest, TappingAVisiblePlacementSoundsOnlyTheFirstTime) {
    Contraband& bag = AddPlacement("Bag", Visibility::Visible);
    searcher->Begin(Placements({&bag}));
    TapOn(bag);
    TapOn(bag);
    // A visible placement plays the reveal effect; contrabandFound belongs to the beam's first
    // touch of a hidden one.
    EXPECT_EQ(Heard(), std::vector<std::string>{"contrabandRevealed"});
}

TEST_F(ContrabandSoundsTest, TheBeamSoundsOnItsFirstTouchAndOnTheReveal) {
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    searcher->Begin(Placements({&stash}));
    searcher->ToggleFlashlight();
    // Ten frames more than the reveal needs, to show that neither effect repeats while the beam
    // stays on.
    BeamOn(stash, 70);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"flashlightOn", "contrabandFound", "contrabandRevealed"}));
    searcher->ToggleFlashlight();
    EXPECT_EQ(Heard().back(), "flashlightOff");
}

TEST_F(ContrabandSoundsTest, TheStrikeThatWearsAToolOutSoundsTheBrokenTool) {
    // Exactly the cost of one strike: 3 - 3 = 0, so the first click breaks the axe.
    GameState::GetItem(ItemType::Axe)->durability = 3.0f;
    Contraband& stash = AddPlacement("Stash", Visibility::Hidden);
    searcher->Begin(Placements({&stash}));
    Reveal(stash);
    searcher->FindIndicator(&stash)->Clicked();
    ToolButton(0)->Click();
    EXPECT_EQ(Heard().back(), "toolDestroyed");
    // Light on, first touch and reveal make three; the broken tool is the fourth.
    EXPECT_EQ(Heard().size(), 4u);
}

}  // namespace
