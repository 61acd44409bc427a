// Buttons and toggles give their click through the sound service's effect pool.
#include <gtest/gtest.h>

#include "game/Audio/AudioSystem.h"
#include "game/Audio/ButtonSound.h"
#include "game/Audio/ToggleSound.h"
#include "game/Audio/TwoImageToggleSound.h"
#include "game/UI/Controls/TwoImageToggle.h"
#include "engine/Audio/Mixer.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Toggle.h"

using engine::SceneObject;

namespace {

class ClickSound : public testing::Test {
protected:
    void SetUp() override {
        library = std::make_shared<SFXLibrary>();
        library->buttonClick = std::make_shared<engine::AudioClip>("click", 1, 8000, std::vector<float>(80, 0.1f));
        auto& audio = SceneObject::Create("AudioSystem");
        auto& source = SceneObject::Create("Sfx", &audio).AddComponent<engine::AudioSourceComponent>();
        service = &audio.AddComponent<AudioSystem>();
        // Has to be set before the frame below, since the pool is built from this source when the
        // service starts.
        service->basicSoundSource = &source;
        engine::Frame::Run(backend);  // builds the pool
    }
    // A control and its sound component, woken together as a layout would be.
    template <class Control, class Sound>
    Control& Make() {
        // The library is handed over inside the builder, so the sound component already has it
        // when the control and the sound wake. The control is added first, on the same object.
        engine::Template tree("Control", [this](SceneObject* parent) -> SceneObject& {
            auto& root = SceneObject::Create<engine::UI::RectTransform>(std::string("Control"), parent);
            root.AddComponent<Control>();
            root.AddComponent<Sound>().sfx = library;
            return root;
        });
        return *engine::Instantiate(tree).GetComponent<Control>();
    }
    // Counts pool sources that are playing the click. Each click takes the next source, so the
    // number of sources equals the number of clicks as long as there are no more clicks than
    // sources and no clip has ended. For that reason the tests run no frame between clicking and
    // counting.
    int Played() {
        int n = 0;
        for (size_t i = 0; i < service->PoolCount(); ++i)
            if (service->PoolSource(i)->isPlaying() && service->PoolSource(i)->clip() == library->buttonClick) ++n;
        return n;
    }

    std::shared_ptr<SFXLibrary> library;
    AudioSystem* service = nullptr;
    engine::HeadlessBackend backend;
};

TEST_F(ClickSound, AButtonClickPlaysTheClick) {
    Make<engine::UI::Button, ButtonSound>().Press();
    EXPECT_EQ(Played(), 1);
}

TEST_F(ClickSound, AToggleClicksForBothNewValues) {
    auto& toggle = Make<engine::UI::Toggle, ToggleSound>();
    // The value is set from code, without a press: the click follows the change of value.
    // Switching on gives the first click and switching off the second.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(Played(), 2);
}

TEST_F(ClickSound, ATwoImageToggleClicksOnEveryChange) {
    auto& toggle = Make<TwoImageToggle, TwoImageToggleSound>();
    // Two releases flip the toggle and flip it back. Each is one change, so two sources end up
    // playing the click.
    toggle.Release();
    toggle.Release();
    EXPECT_EQ(Played(), 2);
}

}  // namespace
