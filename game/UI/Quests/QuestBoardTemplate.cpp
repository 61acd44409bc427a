#include "game/UI/Quests/QuestBoardTemplate.h"

#include <string>

#include "game/Audio/SFXLibrary.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/Smugglers/SmugglersList.h"
#include "game/Quests/QuestsList.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/UI/LocalizedTMP.h"
#include "game/UI/Quests/DailysView.h"
#include "game/UI/Icons/GameIcons.h"
#include "game/UI/Quests/QuestIcons.h"
#include "game/UI/Journal/RegulationsPanel.h"
#include "game/Regulations/RegulationsList.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Image.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr float RowWidth = 620;
constexpr float RowHeight = 116;
constexpr glm::vec2 PosterSize{420, 360};

engine::UI::Text& Caption(const UiBuilder& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                          glm::vec2 position, glm::vec2 size, int fontSize, TextAnchor align = TextAnchor::MiddleCenter,
                          Color color = Palette::Ink) {
    auto& text = ScreenStyle::TextAt(parent, name, key, anchor, position, size, fontSize, align, color);
    text.sceneObject().AddComponent<LocalizedTMP>().stringID = key;
    return text;
}

SceneObject& Dot(const UiBuilder& parent, const std::string& name, glm::vec2 position) {
    UiBuilder dot = parent.Child(name);
    dot.At({1, 0.5f}, position, {34, 34}).Image(SpriteFactory::Circle(64), Palette::Alert, false);
    dot.object().SetActive(false);
    return dot.object();
}

// A filled bar with its count written on the fill.
engine::UI::Image& Bar(const UiBuilder& parent, glm::vec2 position, glm::vec2 size, engine::UI::Text*& count) {
    UiBuilder track = parent.Child("ProgressBar");
    track.At({0, 0}, position, size).Image(SpriteFactory::RoundedRect(32, 32, 8), Palette::Track).Sliced();
    UiBuilder fill = track.Child("Fill");
    fill.Stretch().Image(SpriteFactory::Solid(), Palette::Good).Filled(engine::UI::FillMethod::Horizontal, 0);
    count = &ScreenStyle::TextAt(fill, "ProgressText", "", {0.5f, 0.5f}, {0, 0}, size, 27, TextAnchor::MiddleCenter,
                                 Color::White());
    return fill.Get<engine::UI::Image>();
}

SceneObject& BuildQuestRow(SceneObject* parent) {
    UiBuilder row(SceneObject::Create<engine::UI::RectTransform>("QuestPanel", parent));
    row.At({0.5f, 1}, {0, 0}, {RowWidth, RowHeight - 8});
    auto& panel = row.Add<QuestPanel>();
    panel.sfx = SFXLibrary::Shared();
    panel.questsList = engine::Resources::Load<QuestsList>("QuestsList");
    UiBuilder back = row.Child("Back");
    back.Stretch().Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::RowOdd).Sliced();

    UiBuilder icon = back.Child("Icon");
    icon.At({0, 0.5f}, {10, 0}, {88, 88}).Image(nullptr, Color::White(), false);
    panel.icon = &icon.Get<engine::UI::Image>();
    panel.description = &ScreenStyle::TextAt(back, "Description", "", {0, 1}, {108, -4}, {284, 64}, 27,
                                             TextAnchor::MiddleLeft);
    engine::UI::Text* count = nullptr;
    panel.progressSlider = &Bar(back, {108, 6}, {280, 32}, count);
    panel.progressText = count;

    UiBuilder coin = back.Child("Coin");
    coin.At({0, 0.5f}, {414, 22}, {48, 48}).Image(GameIcons::Get("currency_money"), Color::White(), false);
    panel.rewardText = &ScreenStyle::TextAt(back, "RewardText", "", {0, 0.5f}, {396, -26}, {84, 40}, 30);

    const glm::vec2 stateSize{124, 84};
    UiBuilder collect = ScreenStyle::Button(back, "QuestCollectButton", "board_collect", {1, 0.5f}, {-8, 0}, stateSize,
                                            Bind(panel, &QuestPanel::CollectReward));
    collect.object().GetChild(0)->GetComponent<engine::UI::Text>()->fontSize = 28;
    panel.collectButton = &collect.object();
    UiBuilder progress = back.Child("InProgressLabel");
    progress.At({1, 0.5f}, {-8, 0}, stateSize);
    Caption(progress, "Label", "board_inProgress", {0.5f, 0.5f}, {0, 0}, stateSize, 27, TextAnchor::MiddleCenter,
            Palette::Faint);
    panel.inProgressButton = &progress.object();
    UiBuilder collected = back.Child("CollectedLabel");
    collected.At({1, 0.5f}, {-8, 0}, stateSize);
    Caption(collected, "Label", "board_collected", {0.5f, 0.5f}, {0, 0}, stateSize, 27, TextAnchor::MiddleCenter,
            Palette::Good);
    panel.collectedLabel = &collected.object();
    return row.object();
}

SceneObject& BuildPoster(SceneObject* parent) {
    UiBuilder poster(SceneObject::Create<engine::UI::RectTransform>("SmugglerPanel", parent));
    poster.At({0, 1}, {0, 0}, PosterSize)
        .Image(SpriteFactory::RoundedRect(48, 48, 10), Color{0.96f, 0.9f, 0.74f, 1})
        .Sliced();
    auto& panel = poster.Add<SmugglerPanel>();
    panel.smugglers = engine::Resources::Load<SmugglersList>("SmugglersList");
    UiBuilder band = poster.Child("Band");
    band.At({0.5f, 1}, {0, -14}, {PosterSize.x - 28, 80}).Image(SpriteFactory::Solid(), Palette::Bad);
    panel.label = &ScreenStyle::TextAt(band, "Label", "", {0.5f, 0.5f}, {0, 0}, {PosterSize.x - 44, 72}, 32,
                                       TextAnchor::MiddleCenter, Color::White());
    panel.descriptionText = &ScreenStyle::TextAt(poster, "Description", "", {0.5f, 1}, {0, -104},
                                                 {PosterSize.x - 44, 104}, 28);
    panel.hintText = &ScreenStyle::TextAt(poster, "Hint", "", {0.5f, 0}, {0, 20}, {PosterSize.x - 44, 120}, 34,
                                          TextAnchor::MiddleCenter, Palette::Bad);
    return poster.object();
}

// The regulation in force, as the journal shows it; its panel follows the day on its own.
void Regulation(const UiBuilder& column) {
    UiBuilder box = column.Child("RegulationPanel");
    box.At({0.5f, 1}, {0, -590}, {520, 310}).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::RowEven).Sliced();
    Caption(box, "Heading", "jr_regulationOfTheDay", {0.5f, 1}, {0, -8}, {490, 44}, 30);
    auto& panel = box.Add<RegulationsPanel>();
    panel.regs = engine::Resources::Load<RegulationsList>("RegulationsList");
    panel.title = &ScreenStyle::TextAt(box, "RegulationTitle", "", {0.5f, 1}, {0, -56}, {490, 44}, 30,
                                       TextAnchor::MiddleCenter, Palette::Bad);
    // No countdown of its own: the regulation's day and the board's UTC day end at different times.
    panel.description = &ScreenStyle::TextAt(box, "RegulationDescription", "", {0.5f, 1}, {0, -108}, {490, 180}, 27);
}

void Posters(const UiBuilder& panel, DailysView& view) {
    UiBuilder column = panel.Child("WantedColumn");
    column.At({0, 1}, {24, -110}, {520, 900});
    Caption(column, "WantedTitle", "board_wanted", {0.5f, 1}, {0, 0}, {520, 56}, 34);
    UiBuilder holder = column.Child("SmugglersHolder");
    holder.At({0.5f, 1}, {0, -60}, {520, 420});
    holder.Add<LayoutOverlap>().kind = LayoutOverlap::Kind::Pile;  // the posters lie fanned out on each other
    view.smugglersHolder = &holder.object();
    view.smugglerPanel = QuestBoardTemplate::Poster();
    view.panelOffset = {24, -28};
    UiBuilder none = column.Child("NoSmugglersLabel");
    none.At({0.5f, 1}, {0, -60}, {520, 200});
    Caption(none, "Label", "board_noWanted", {0.5f, 0.5f}, {0, 0}, {480, 200}, 34, TextAnchor::MiddleCenter,
            Palette::Faint);
    view.noSmugglersLabel = &none.object();
    ScreenStyle::Button(column, "NextPosterButton", "board_nextPoster", {0.5f, 1}, {0, -492}, {400, 84},
                        Bind(view, &DailysView::SwitchSmugglers));
    Regulation(column);
}

UiBuilder QuestColumn(const UiBuilder& panel, const std::string& name, const std::string& key, float x, float height,
                      engine::Ref<SceneObject>& holder, engine::Ref<SceneObject>& indicator) {
    UiBuilder column = panel.Child(name);
    column.At({0, 1}, {x, -110}, {RowWidth, 900});
    UiBuilder title = column.Child("Title");
    title.At({0.5f, 1}, {0, 0}, {RowWidth, 60});
    Caption(title, "Label", key, {0.5f, 0.5f}, {0, 0}, {RowWidth - 160, 60}, 36);
    indicator = &Dot(title, "Indicator", {-20, 0});
    UiBuilder rows = column.Child("Holder");
    rows.At({0.5f, 1}, {0, -70}, {RowWidth, height});
    holder = &rows.object();
    return column;
}

void DailyReward(const UiBuilder& column, DailysView& view) {
    UiBuilder box = column.Child("DailyReward");
    box.At({0.5f, 1}, {0, -560}, {RowWidth, 190}).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::RowEven).Sliced();
    Caption(box, "Title", "board_dailyReward", {0, 1}, {20, -10}, {RowWidth - 40, 56}, 30, TextAnchor::MiddleLeft);
    UiBuilder premium = box.Child("PremiumIcon");
    premium.At({0, 0}, {24, 28}, {72, 72}).Image(GameIcons::Get("currency_premium"), Color::White(), false);
    view.rewardText = &ScreenStyle::TextAt(box, "RewardText", "", {0, 0}, {110, 28}, {150, 72}, 44,
                                           TextAnchor::MiddleLeft, Palette::Button);
    const glm::vec2 state{300, 90};
    UiBuilder progress = box.Child("DailyInProgressLabel");
    progress.At({1, 0}, {-20, 20}, state);
    Caption(progress, "Label", "board_inProgress", {0.5f, 0.5f}, {0, 0}, state, 32, TextAnchor::MiddleCenter, Palette::Faint);
    view.dailyInProgressLabel = &progress.object();
    view.dailyCollectButton = &ScreenStyle::Button(box, "DailyCollectButton", "board_collect", {1, 0}, {-20, 20}, state,
                                                   Bind(view, &DailysView::CollectDailyReward))
                                   .object();
    UiBuilder collected = box.Child("DailyCollectedLabel");
    collected.At({1, 0}, {-20, 20}, state);
    Caption(collected, "Label", "board_collected", {0.5f, 0.5f}, {0, 0}, state, 34, TextAnchor::MiddleCenter, Palette::Good);
    view.dailyCollectedLabel = &collected.object();
}

SceneObject& BuildBoard(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(QuestBoardTemplate::Name, 10, parent);
    auto& view = canvas.Add<DailysView>();
    view.viewName = "QuestBoard";
    view.sfx = SFXLibrary::Shared();
    view.questPanel = QuestBoardTemplate::QuestRow();

    UiBuilder panel = ScreenStyle::Popup(canvas, {1860, 1040});
    Caption(panel, "Title", "board_title", {0.5f, 1}, {0, -20}, {900, 80}, 56);
    UiBuilder close = ScreenStyle::Button(panel, "QuestBoardCloseButton", "board_close", {1, 1}, {-24, -20}, {260, 84},
                                          Bind(view, &BaseView::CloseView, false));
    TutorialButton::Mark(close.object());
    Posters(panel, view);

    UiBuilder career = QuestColumn(panel, "CareerColumn", "board_career", 572, 6 * RowHeight, view.careerQuestsHolder,
                                   view.careerIndicator);
    UiBuilder over = career.Child("CareersOverLabel");
    over.At({0.5f, 1}, {0, -70}, {RowWidth, 120});
    Caption(over, "Label", "board_noCareer", {0.5f, 0.5f}, {0, 0}, {RowWidth - 40, 120}, 32, TextAnchor::MiddleCenter,
            Palette::Faint);
    view.careersOverLabel = &over.object();

    UiBuilder daily = QuestColumn(panel, "DailyColumn", "board_daily", 1216, 4 * RowHeight, view.dailyQuestsHolder,
                                  view.dailyIndicator);
    DailyReward(daily, view);
    // The countdown is the board's own: what it counts to stands beside it.
    UiBuilder timer = daily.Child("Timer");
    timer.At({0.5f, 1}, {0, -770}, {RowWidth, 70});
    Caption(timer, "Caption", "daily_timer_caption", {0, 0.5f}, {0, 0}, {410, 70}, 34, TextAnchor::MiddleRight, Palette::Faint);
    view.timerText = &ScreenStyle::TextAt(timer, "TimerText", "", {1, 0.5f}, {0, 0}, {200, 70}, 34, TextAnchor::MiddleLeft);
    return canvas.object();
}

}  // namespace

engine::Template QuestBoardTemplate::Board() { return engine::Template(Name, BuildBoard); }
engine::Template QuestBoardTemplate::QuestRow() { return engine::Template("QuestPanel", BuildQuestRow); }
engine::Template QuestBoardTemplate::Poster() { return engine::Template("SmugglerPanel", BuildPoster); }
