#include "game/UI/Tutorial/TutorialTemplate.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Tutorial/TutorialsList.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/VehicleQueueControler.h"
#include "engine/UI/SpriteFactory.h"

using engine::Color;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr float PanelWidth = 1100;
constexpr float HeaderHeight = 90;
constexpr float ButtonStrip = 120;  // the continue button and its margin under the text
constexpr float PanelTop = 180;     // below the HUD's top panels

// The text panel at the top centre: header strip, text, continue button.
void InfoPanel(const UiBuilder& canvas, TutorialManager& manager) {
    UiBuilder panel = canvas.Child("TutorialInfoPanel");
    panel.Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, -PanelTop).Size(PanelWidth, 320)
        .Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Paper).Sliced();
    manager.infoPanel = &panel.object();
    manager.infoPanelRect = &panel.rect();

    UiBuilder header = panel.Child("TutorialInfoHeader");
    header.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(0, HeaderHeight)
        .Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Bar).Sliced();
    UiBuilder headerLabel = header.Child("TutorialHeaderText");
    headerLabel.Stretch(30, 0, 30, 0).Text("", 44, engine::TextAnchor::MiddleCenter, Palette::Gold);
    manager.infoPanelHeader = &header.object();
    manager.headerText = &headerLabel.Get<engine::UI::Text>();

    UiBuilder text = panel.Child("TutorialInfoText");
    text.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(-60, 120)
        .Text("", 38, engine::TextAnchor::UpperLeft, Palette::Ink);
    manager.infoText = &text.Get<engine::UI::Text>();
    manager.infoTextMargin = 24;

    UiBuilder strip = panel.Child("TutorialInfoButtonStrip");
    strip.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 0).Size(0, ButtonStrip);
    manager.infoPanelButtonRect = &strip.rect();
    ScreenStyle::Button(strip, "TutorialNextButton", "tut_next", {0.5f, 0.5f}, {0, 0}, {320, 88},
                        Bind(manager, &TutorialManager::NextStep));
}

// A centred panel the script may show between steps.
void SpecialPanel(const UiBuilder& canvas, TutorialManager& manager) {
    UiBuilder panel = ScreenStyle::Panel(canvas, "TutorialSpecialPanel", {900, 420});
    ScreenStyle::Label(panel, "TutorialSpecialText", "tut_special", 40)
        .Stretch(40, 140, 40, 40).Get<engine::UI::Text>().color = Palette::Ink;
    ScreenStyle::Button(panel, "TutorialSpecialNextButton", "tut_next", {0.5f, 0}, {0, 30}, {320, 88},
                        Bind(manager, &TutorialManager::NextStep));
    manager.specialPanel = &panel.object();
}

// The arrow's tip is its pivot; the head points down and the shaft rises behind it, so a
// rotation that turns its up along the way out from the control points the tip at it.
void Arrow(const UiBuilder& canvas, TutorialManager& manager) {
    UiBuilder arrow = canvas.Child("TutorialArrow");
    arrow.Anchors({0, 0}, {0, 0}).Pivot({0.5f, 0}).Size(110, 170);
    arrow.Add<LayoutOverlap>();
    UiBuilder head = arrow.Child("Head");
    head.Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0.5f}).Pos(0, 45).Size(90, 110)
        .Image(SpriteFactory::Triangle(128), Palette::Gold, false);
    head.rect().localRotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
    UiBuilder shaft = arrow.Child("Shaft");
    shaft.Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 85).Size(36, 85)
        .Image(SpriteFactory::Solid(), Palette::Gold, false);
    manager.arrow = &arrow.rect();
}

}  // namespace

TutorialManager& TutorialTemplate::Build(std::shared_ptr<const TutorialsList> script, std::vector<NPCData> travellers,
                                         VehicleQueueControler* queue) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(Name, SortingOrder, nullptr);
    auto& manager = canvas.Add<TutorialManager>();
    manager.sequences = std::move(script);
    manager.NPCArray = std::move(travellers);
    manager.queueController = queue;
    manager.animDistance = 12;  // canvas units: the tip never reaches the control beside its target

    // Over the whole screen: everything under it is out of reach but the copy put above it.
    UiBuilder mask = ScreenStyle::Layer(canvas, "TutorialMask", Color{0, 0, 0, 0});
    manager.mask = &mask.object();
    InfoPanel(canvas, manager);
    SpecialPanel(canvas, manager);
    Arrow(canvas, manager);
    return manager;
}
