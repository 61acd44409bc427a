#include "Scenes/ResultTemplates.h"

#include "Localization/LanguageController.h"
#include "Scenes/ScreenStyle.h"
#include "UI/Controls/MyLayout.h"
#include "UI/Result/InspectionResultView.h"
#include "UI/Result/ResultViewField.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr float RowWidth = 900;
constexpr float RowHeight = 60;
const Color Ink{0.15f, 0.15f, 0.2f, 1};

// A panel background drawn at a quarter of its size: generating full-size textures is slow,
// and the rounded corners look the same stretched.
std::shared_ptr<engine::UI::Sprite> PanelSprite(int width, int height) {
    auto sprite = SpriteFactory::RoundedRect(width / 4, height / 4, 6);
    sprite->pixelsPerUnit = 0.25f;
    return sprite;
}

engine::UI::Text& TextChild(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                            glm::vec2 size, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
    UiBuilder child = parent.Child(name);
    child.At(anchor, position, size).Text("", fontSize, alignment, Ink);
    return child.Get<engine::UI::Text>();
}

// The checklist: rows stack top down under the holder; the cargo header is moved among them.
void DocumentsPanel(const UiBuilder& panel, InspectionResultView& view) {
    UiBuilder documents = panel.Child("DocumentsPanel");
    documents.Stretch(60, 330, 60, 150);
    UiBuilder holder = documents.Child("FieldsHolder");
    holder.Stretch();
    auto& layout = holder.Add<MyLayout>();
    layout.layoutDirection = LayoutDirection::Vertical;
    layout.horizontalAligment = HorizontalAligment::Center;
    layout.spacing = LayoutPoint{0, 6};
    layout.autoRefresh = true;
    UiBuilder header = holder.Child("CargoHeader");
    header.Size(RowWidth, RowHeight).Text(LanguageController::GetString("res_cargoHeader"), 34,
                                           TextAnchor::MiddleLeft, Ink);
    view.fieldsHolder = &holder.object();
    view.cargoHeader = &header.rect();
    view.documentsPanel = &documents.object();
}

// Contraband on board: found / total in large print, then the missed places.
void ContrabandPanel(const UiBuilder& panel, InspectionResultView& view) {
    UiBuilder contraband = panel.Child("ContrabandPanel");
    contraband.Stretch(60, 330, 60, 150).Active(false);
    contraband.Child("Icon").At({0.5f, 1}, {-160, -70}, {110, 110})
        .Image(SpriteFactory::Cross(96), Color{0.8f, 0.2f, 0.2f, 1}, false);
    view.contrabandText = &TextChild(contraband, "ContrabandText", {0.5f, 1}, {60, -70}, {300, 110}, 80);
    view.contrabandPlaceText =
        &TextChild(contraband, "ContrabandPlaceText", {0.5f, 0.5f}, {0, -60}, {RowWidth, 300}, 34, TextAnchor::UpperLeft);
    view.contrabandPanel = &contraband.object();
}

// The verdict block: the sentence, the tier with its stamp, money and experience.
void VerdictBlock(const UiBuilder& panel, InspectionResultView& view) {
    view.resultDescriptionText =
        &TextChild(panel, "ResultDescriptionText", {0.5f, 0}, {0, 270}, {RowWidth, 90}, 38);
    UiBuilder stamp = panel.Child("Stamp");
    stamp.At({0.5f, 0}, {-300, 170}, {150, 150}).Image(SpriteFactory::Ring(128, 10), Color{0.8f, 0.2f, 0.2f, 0.8f}, false);
    view.resultText = &TextChild(panel, "ResultText", {0.5f, 0}, {-300, 170}, {260, 80}, 40);
    view.rewardText = &TextChild(panel, "RewardText", {0.5f, 0}, {80, 185}, {260, 80}, 56);
    view.expText = &TextChild(panel, "ExpText", {0.5f, 0}, {320, 185}, {220, 80}, 44);
}

}  // namespace

engine::Template ResultViewFieldTemplate() {
    return engine::Template("ResultViewField", [](SceneObject* parent) -> SceneObject& {
        UiBuilder row(SceneObject::Create<engine::UI::RectTransform>("ResultViewField", parent));
        row.Size(RowWidth, RowHeight).Image(SpriteFactory::RoundedRect(32, 32, 8), Color::White(), false).Sliced();
        auto& field = row.Add<ResultViewField>();
        field.background = &row.Get<engine::UI::Image>();
        UiBuilder check = row.Child("Check");
        check.At({0, 0.5f}, {40, 0}, {44, 44}).Image(SpriteFactory::CheckMark(64), Ink, false);
        field.checkImage = &check.Get<engine::UI::Image>();
        field.label = &TextChild(row, "Label", {0, 0.5f}, {380, 0}, {600, RowHeight}, 32, TextAnchor::MiddleLeft);
        field.award = &TextChild(row, "Award", {1, 0.5f}, {-100, 0}, {180, RowHeight}, 34, TextAnchor::MiddleRight);
        return row.object();
    });
}

engine::Template InspectionResultViewTemplate() {
    return engine::Template("InspectionResultView", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("InspectionResultView", 20, parent);
        auto& view = canvas.Add<InspectionResultView>();
        view.viewName = "InspectionResult";
        Ref<InspectionResultView> self = &view;
        view.field = ResultViewFieldTemplate();
        view.greenCheck = SpriteFactory::CheckMark(64);
        view.redCheck = SpriteFactory::Cross(64);
        view.fieldCorrectBg = SpriteFactory::RoundedRect(32, 32, 8);
        view.fieldWrongBg = SpriteFactory::RoundedRect(32, 32, 4);
        view.smallBG = PanelSprite(1100, 820);
        view.bigBG = PanelSprite(1100, 960);

        canvas.Child("Dim").Stretch().Image(SpriteFactory::Solid(), Color{0, 0, 0, 0.55f});
        UiBuilder panel = canvas.Child("Panel");
        panel.At({0.5f, 0.5f}, {0, 0}, {1100, 960})
            .Image(view.bigBG, Color{0.93f, 0.91f, 0.85f, 1})
            .Sliced();
        view.panelBG = &panel.Get<engine::UI::Image>();
        // The title's text is its key; Init formats it with the inspection number.
        UiBuilder title = panel.Child("Title");
        title.At({0.5f, 1}, {0, -75}, {RowWidth, 90}).Text("res_title", 56, TextAnchor::MiddleCenter, Ink);
        view.label = &title.Get<engine::UI::Text>();

        DocumentsPanel(panel, view);
        ContrabandPanel(panel, view);
        VerdictBlock(panel, view);
        ScreenStyle::Button(panel, "ResultCloseButton", "res_close", {0.5f, 0}, {0, 70}, {320, 90})
            .Get<engine::UI::Button>()
            .AddListener([self] {
                if (self) self->CloseView(false);
            });

        UiBuilder fade = canvas.Child("Fade");
        fade.Stretch().Image(SpriteFactory::Solid(), Color{0, 0, 0, 0}, false);
        view.fadeImage = &fade.Get<engine::UI::Image>();
        return canvas.object();
    });
}

void InitResultView(SceneObject& view, const std::shared_ptr<InspectionResult>& result) {
    if (auto* screen = view.GetComponent<InspectionResultView>()) screen->Init(result);
}
