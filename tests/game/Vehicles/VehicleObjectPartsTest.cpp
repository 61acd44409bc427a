// The smaller parts of a vehicle: engine sound by speed, stashes, plates and the template list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/Vehicles/LicencePlate.h"
#include "game/Vehicles/VehicleList.h"
#include "game/Vehicles/VehicleSounds.h"
#include "game/Vehicles/VehicleStash.h"
#include "engine/Animation/Animator.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Loop/Frame.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"

using namespace engine;

namespace {

// One row of the sound table: the two speeds that go in and the three values expected to come out.
struct SoundCase {
    float currentSpeed;
    float cruiseSpeed;
    float volume;
    float pitch;
    float distortion;
};

TEST(VehicleSounds, FollowTheSpeedWithinTheirRanges) {
    auto& root = SceneObject::Create("Car");
    auto& sounds = root.AddComponent<VehicleSounds>();
    // The source and the filter are wired by hand here, before Apply() writes to them.
    sounds.audioSource = &root.AddComponent<AudioSourceComponent>();
    sounds.distortion = &root.AddComponent<AudioDistortionFilter>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SoundCase cases[] = {
        {0.0f, 10.0f, 0.5f, 0.9f, 0.0f},    // standstill
        {10.0f, 10.0f, 1.0f, 1.2f, 0.4f},   // cruising
        {25.0f, 10.0f, 1.0f, 1.2f, 0.4f},   // beyond cruising stays at the top
        {5.0f, 10.0f, 0.75f, 1.05f, 0.2f},  // half way
        {3.0f, 0.0f, 0.5f, 0.9f, 0.0f},     // a template without cruising speed counts as standing
        {nan, 10.0f, 0.5f, 0.9f, 0.0f},
    };
    for (const SoundCase& c : cases) {
        // The speeds are first reduced to a fraction from 0 to 1, which then scales the three
        // ranges linearly. At 5 of 10 the fraction is 0.5, so volume is 0.5 + 0.5 * 0.5 = 0.75,
        // pitch is 0.9 + 0.5 * 0.3 = 1.05 and distortion is 0.5 * 0.4 = 0.2. A cruising speed of
        // zero or a speed that is not a number gives fraction 0.
        sounds.Apply(VehicleSounds::SpeedFraction(c.currentSpeed, c.cruiseSpeed));
        EXPECT_FLOAT_EQ(sounds.audioSource->source().volume, c.volume) << c.currentSpeed << "/" << c.cruiseSpeed;
        EXPECT_FLOAT_EQ(sounds.audioSource->source().pitch, c.pitch) << c.currentSpeed << "/" << c.cruiseSpeed;
        EXPECT_FLOAT_EQ(sounds.distortion->distortionLevel, c.distortion) << c.currentSpeed << "/" << c.cruiseSpeed;
    }
}

TEST(VehicleStash, TogglingTwiceOpensThenCloses) {
    auto& lid = SceneObject::Create("GloveBox");
    // The animator is added before the stash, so it is already there when the stash looks for one
    // on its own object.
    auto& animator = lid.AddComponent<Animator>();
    animator.AddMotion("Open", AnimatorMotion{&lid, glm::angleAxis(1.0f, glm::vec3(1, 0, 0)), std::nullopt, 0.0f});
    animator.AddMotion("Close", AnimatorMotion{&lid, glm::quat(1, 0, 0, 0), std::nullopt, 0.0f});
    auto& stash = lid.AddComponent<VehicleStash>();
    EXPECT_EQ(stash.animator.get(), &animator);  // taken from its own object
    HeadlessBackend backend;
    for (const char* motion : {"Open", "Close"}) {
        stash.Toggle();
        // A frame is run after the toggle, before the animator's current motion is read.
        Frame::Run(backend);
        EXPECT_EQ(animator.CurrentMotion(), motion);
        EXPECT_EQ(stash.openned, std::string(motion) == "Open");
    }
}

TEST(LicencePlate, ShowsTheRegistrationInTheCountrysColours) {
    auto country = std::make_shared<CountryData>();
    // The traveller's countryId is matched against this id, and the two names below are then the
    // keys into the plate's material map.
    country->id = 4;
    country->licencePlateMatFrame = "frame_4";
    country->licencePlateMatBg = "bg_4";
    auto countries = std::make_shared<CountryDataList>();
    countries->elements.emplace_back(country);

    auto& root = SceneObject::Create("Plate");
    auto& plate = root.AddComponent<LicencePlate>();
    plate.countries = countries;
    plate.frameRenderer = &SceneObject::Create("Frame", &root).AddComponent<MeshRenderer>();
    plate.backgroundRenderer = &SceneObject::Create("Bg", &root).AddComponent<MeshRenderer>();
    plate.text = &SceneObject::Create<UI::RectTransform>("Text", &root).AddComponent<UI::Text>();
    plate.textRenderer = &SceneObject::Create("Number", &root).AddComponent<MeshRenderer>();
    auto background = std::make_shared<Material>();
    background->SetMainColor(Color{0.9f, 0.9f, 0.2f, 1});
    plate.materials = {{"frame_4", std::make_shared<Material>()}, {"bg_4", background}};

    NPCData npc;
    npc.countryId = 4;
    npc.vehicleRegistrationNumber = "ABC  1234AB";
    plate.Init(npc);
    EXPECT_EQ(plate.text->text(), "ABC  1234AB");
    EXPECT_EQ(plate.frameRenderer->material(), plate.materials["frame_4"]);
    EXPECT_EQ(plate.backgroundRenderer->material(), plate.materials["bg_4"]);

    // The registration is drawn in dark ink on the country's background colour.
    ASSERT_TRUE(plate.textRenderer->material());
    auto number = std::dynamic_pointer_cast<const Texture2D>(plate.textRenderer->material()->mainTexture());
    ASSERT_TRUE(number);
    // The corner lies outside the lettering, so it shows plain background: 0.9 * 255 = 229.5
    // rounds to 230, and 0.2 * 255 = 51.
    EXPECT_EQ(number->GetPixel(0, 0), Color::FromBytes(230, 230, 51));
    // The background's red is about 0.9, so a pixel with red below 0.2 can only belong to the
    // lettering. The lower bound on the count tells drawn text from a few stray dark pixels.
    int ink = 0;
    for (int y = 0; y < number->Height(); ++y)
        for (int x = 0; x < number->Width(); ++x) ink += number->GetPixel(x, y).r < 0.2f ? 1 : 0;
    EXPECT_GT(ink, 200);

    // Another traveller's plate gets its own texture; the first keeps its number.
    auto& other = SceneObject::Create("Other");
    // This plate has no frame or background renderer, so Init() also has to work with those left
    // unset.
    auto& second = other.AddComponent<LicencePlate>();
    second.countries = countries;
    second.materials = plate.materials;
    second.text = &SceneObject::Create<UI::RectTransform>("Text", &other).AddComponent<UI::Text>();
    second.textRenderer = &SceneObject::Create("Number", &other).AddComponent<MeshRenderer>();
    npc.vehicleRegistrationNumber = "XYZ  9876ZZ";
    second.Init(npc);
    // The local pointer keeps the first texture alive, so a different address really means a
    // second texture. The pixels are compared as well, because two textures could still show the
    // same number.
    EXPECT_NE(second.textRenderer->material()->mainTexture(), number);
    EXPECT_NE(std::dynamic_pointer_cast<const Texture2D>(second.textRenderer->material()->mainTexture())->Pixels(),
              number->Pixels());
}

}  // namespace

namespace {

Template Named(const std::string& name) {
    // The name is captured by value, because the builder is kept in the template and may run after
    // the argument is gone.
    return Template(name, [name](SceneObject* parent) -> SceneObject& { return SceneObject::Create(name, parent); });
}

TEST(VehicleList, FindsByExactNameAndPicksAnotherAtRandom) {
    VehicleList list;
    EXPECT_EQ(list.GetRandom(), nullptr);
    list.vehicles = {Named("Car_Sedan")};
    EXPECT_EQ(list.GetVehicleWithName("Car_Sedan"), &list.vehicles[0]);
    EXPECT_EQ(list.GetVehicleWithName("car_sedan"), nullptr);
    // The template to avoid is given by its address in the list, not by its name.
    EXPECT_EQ(list.GetRandom(&list.vehicles[0]), nullptr);  // no other template
    // Adding an element may move the vector's storage, so the addresses are taken afresh below.
    list.vehicles.push_back(Named("Truck_Box"));
    // If the excluded template could still be picked half of the time, twenty rounds would miss it
    // about once in a million runs.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list.GetRandom(&list.vehicles[0]), &list.vehicles[1]);
}

}  // namespace
