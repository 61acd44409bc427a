#include "game/UI/Result/ResultTemplates.h"

#include "game/Localization/LanguageController.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/Tutorial/TutorialButton.h"
#include "engine/Render/Texture2D.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/UI/Result/InspectionResultView.h"
#include "game/UI/Result/ResultViewField.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

// The panel: the checklist (or the contraband count) on the left, the verdict on the right.
constexpr float PanelWidth = 1600;
constexpr float PanelHeight = 900;
constexpr float PanelDrop = 50;  // below the middle: a toast from the top edge leaves the title clear
constexpr float RowWidth = 800;
constexpr float RowHeight = 40;
constexpr float VerdictWidth = 640;
constexpr float VerdictCentre = -380;  // from the panel's right edge

// A panel background drawn at a quarter of its size: generating full-size textures is slow,
// and the rounded corners look the same stretched.
std::shared_ptr<engine::UI::Sprite> PanelSprite(int width, int height) {
    auto sprite = SpriteFactory::RoundedRect(width / 4, height / 4, 6);
    sprite->pixelsPerUnit = 0.25f;
    return sprite;
}

std::shared_ptr<engine::UI::Sprite> RowSprite(const std::string& name, Color color) {
    return engine::UI::Sprite::Create(name, std::make_shared<engine::Texture2D>(4, 4, color));
}

engine::UI::Text& TextChild(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                            glm::vec2 size, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
    return ScreenStyle::TextAt(parent, name, "", anchor, position, size, fontSize, alignment, Palette::Ink);
}

// A part of the verdict column, centred in it, hanging from `top` below the panel's top edge.
UiBuilder VerdictPart(const UiBuilder& panel, const std::string& name, float x, float top, glm::vec2 size) {
    UiBuilder part = panel.Child(name);
    part.At({1, 1}, {VerdictCentre + x, -top}, size).Pivot({0.5f, 1});
    return part;
}

// The left column of the panel, below the title.
UiBuilder LeftColumn(const UiBuilder& panel, const std::string& name) {
    UiBuilder column = panel.Child(name);
    column.Stretch(40, 40, PanelWidth - 40 - RowWidth, 130);
    return column;
}

// The checklist: rows stack top down under the holder; the cargo header is moved among them.
void DocumentsPanel(const UiBuilder& panel, InspectionResultView& view) {
    UiBuilder documents = LeftColumn(panel, "DocumentsPanel");
    UiBuilder holder = documents.Child("FieldsHolder");
    holder.Stretch();
    auto& layout = holder.Add<MyLayout>();
    layout.layoutDirection = LayoutDirection::Vertical;
    layout.horizontalAligment = HorizontalAligment::Center;
    layout.spacing = LayoutPoint{0, 4};
    layout.autoRefresh = true;
    UiBuilder header = holder.Child("CargoHeader");
    header.Size(RowWidth, RowHeight).Text(LanguageController::GetString("res_cargoHeader"), 30,
                                           TextAnchor::MiddleLeft, Palette::Ink);
    view.fieldsHolder = &holder.object();
    view.cargoHeader = &header.rect();
    view.documentsPanel = &documents.object();
}

// Contraband on board: found / total in large print, then the missed places.
void ContrabandPanel(const UiBuilder& panel, InspectionResultView& view) {
    UiBuilder contraband = LeftColumn(panel, "ContrabandPanel");
    contraband.Active(false);
    UiBuilder icon = contraband.Child("Icon");
    icon.At({0, 1}, {40, -20}, {120, 120}).Image(SpriteFactory::Cross(96), Palette::Bad, false);
    view.contrabandIcon = &icon.Get<engine::UI::Image>();
    view.contrabandText = &TextChild(contraband, "ContrabandText", {0, 1}, {200, -20}, {400, 120}, 80,
                                     TextAnchor::MiddleLeft);
    view.contrabandPlaceText = &TextChild(contraband, "ContrabandPlaceText", {0, 1}, {40, -170}, {RowWidth - 40, 640},
                                          34, TextAnchor::UpperLeft);
    view.contrabandPanel = &contraband.object();
}

// The verdict column: the sentence, the tier written in its stamp, money and experience.
void VerdictBlock(const UiBuilder& panel, InspectionResultView& view) {
    view.resultDescriptionText = &VerdictPart(panel, "ResultDescriptionText", 0, 130, {VerdictWidth, 200})
                                      .Text("", 38, TextAnchor::MiddleCenter, Palette::Ink)
                                      .Get<engine::UI::Text>();
    UiBuilder stamp = VerdictPart(panel, "Stamp", 0, 350, {300, 300});
    stamp.Image(SpriteFactory::Ring(128, 10), Color{0.8f, 0.2f, 0.2f, 0.8f}, false);
    UiBuilder tier = stamp.Child("ResultText");
    tier.Stretch(36, 100, 36, 100).Text("", 36, TextAnchor::MiddleCenter, Palette::Ink);
    view.resultText = &tier.Get<engine::UI::Text>();
    view.rewardText = &VerdictPart(panel, "RewardText", -150, 680, {320, 80})
                           .Text("", 56, TextAnchor::MiddleCenter, Palette::Ink)
                           .Get<engine::UI::Text>();
    view.expText = &VerdictPart(panel, "ExpText", 170, 680, {260, 80})
                        .Text("", 44, TextAnchor::MiddleCenter, Palette::Ink)
                        .Get<engine::UI::Text>();
}

}  // namespace

// Mark, label and money side by side on a background that says whether the mark was right.
engine::Template ResultViewFieldTemplate() {
    return engine::Template("ResultViewField", [](SceneObject* parent) -> SceneObject& {
        UiBuilder row(SceneObject::Create<engine::UI::RectTransform>("ResultViewField", parent));
        row.Size(RowWidth, RowHeight).Image(RowSprite("result_row", Color::White()), Color::White(), false);
        auto& field = row.Add<ResultViewField>();
        field.background = &row.Get<engine::UI::Image>();
        UiBuilder check = row.Child("Check");
        check.At({0, 0.5f}, {8, 0}, {32, 32}).Image(SpriteFactory::CheckMark(64), Palette::Ink, false);
        field.checkImage = &check.Get<engine::UI::Image>();
        field.label = &TextChild(row, "Label", {0, 0.5f}, {52, 0}, {RowWidth - 52 - 220, RowHeight}, 28,
                                 TextAnchor::MiddleLeft);
        field.award = &TextChild(row, "Award", {1, 0.5f}, {-10, 0}, {200, RowHeight}, 28, TextAnchor::MiddleRight);
        return row.object();
    });
}

engine::Template InspectionResultViewTemplate() {
    return engine::Template("InspectionResultView", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("InspectionResultView", 20, parent);
        auto& view = canvas.Add<InspectionResultView>();
        view.viewName = "InspectionResult";
        view.field = ResultViewFieldTemplate();
        view.greenCheck = SpriteFactory::CheckMark(64);
        view.redCheck = SpriteFactory::Cross(64);
        view.fieldCorrectBg = RowSprite("result_row_right", Palette::GoodRow);
        view.fieldWrongBg = RowSprite("result_row_wrong", Palette::BadRow);
        // The same size with and without the places: the panel keeps its layout.
        view.smallBG = PanelSprite(static_cast<int>(PanelWidth), static_cast<int>(PanelHeight));
        view.bigBG = PanelSprite(static_cast<int>(PanelWidth), static_cast<int>(PanelHeight));

        // The arrest fade darkens the world behind the panel, which stays readable.
        UiBuilder fade = ScreenStyle::Layer(canvas, "Fade", Color{0, 0, 0, 0}, false);
        view.fadeImage = &fade.Get<engine::UI::Image>();
        ScreenStyle::Layer(canvas, "Dim", Palette::Dim);
        UiBuilder panel = canvas.Child("Panel");
        panel.At({0.5f, 0.5f}, {0, -PanelDrop}, {PanelWidth, PanelHeight}).Image(view.bigBG, Palette::Paper).Sliced();
        view.panelBG = &panel.Get<engine::UI::Image>();
        // The title's text is its key; Init formats it with the inspection number.
        UiBuilder title = panel.Child("Title");
        title.At({0.5f, 1}, {0, -24}, {PanelWidth - 80, 90}).Text("res_title", 56, TextAnchor::MiddleCenter, Palette::Ink);
        view.label = &title.Get<engine::UI::Text>();

        DocumentsPanel(panel, view);
        ContrabandPanel(panel, view);
        VerdictBlock(panel, view);
        UiBuilder close = ScreenStyle::Button(panel, "ResultCloseButton", "res_close", {1, 0}, {VerdictCentre, 40},
                                              {320, 90}, Bind(view, &InspectionResultView::CloseView, false));
        close.Pivot({0.5f, 0});
        TutorialButton::Mark(close.object());
        return canvas.object();
    });
}

void InitResultView(SceneObject& view, const std::shared_ptr<InspectionResult>& result) {
    if (auto* screen = view.GetComponent<InspectionResultView>()) screen->Init(result);
}
