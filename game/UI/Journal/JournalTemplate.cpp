#include "game/UI/Journal/JournalTemplate.h"

#include <string>

#include "game/Audio/SFXLibrary.h"
#include "game/Documents/CountryDataList.h"
#include "game/Localization/LanguageController.h"
#include "game/Regulations/RegulationsList.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/UI/Journal/CountryJournalPanel.h"
#include "game/UI/Journal/JournalContentsEntry.h"
#include "game/UI/Journal/JournalView.h"
#include "game/UI/Journal/RegulationsPanel.h"
#include "game/UI/LocalizedTMP.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr glm::vec2 PanelSize{1700, 960};
constexpr glm::vec2 PageSize{1200, 760};

SceneObject& BuildEntry(SceneObject* parent) {
    UiBuilder entry(SceneObject::Create<engine::UI::RectTransform>("JournalContentsEntry", parent));
    entry.Size(380, 84).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::Button).Sliced();
    auto& component = entry.Add<JournalContentsEntry>();
    entry.Button(Bind(component, &JournalContentsEntry::Click));
    UiBuilder label = entry.Child("Label");
    label.Stretch(16, 0, 16, 0).Text("", 36, engine::TextAnchor::MiddleCenter, Color::White());
    component.text = &label.Get<engine::UI::Text>();
    return entry.object();
}

engine::UI::Text& PageText(const UiBuilder& page, const std::string& name, glm::vec2 position, glm::vec2 size,
                           int fontSize, engine::TextAnchor align = engine::TextAnchor::UpperLeft) {
    return ScreenStyle::TextAt(page, name, "", {0, 1}, position, size, fontSize, align);
}

UiBuilder Page(const UiBuilder& pages, const std::string& name) {
    UiBuilder page = pages.Child(name);
    page.Stretch();
    page.object().SetActive(false);
    return page;
}

SceneObject& RegulationPage(const UiBuilder& pages) {
    UiBuilder page = Page(pages, "RegulationPage");
    UiBuilder heading = page.Child("Heading");
    heading.At({0.5f, 1}, {0, -20}, {1100, 80}).Text("jr_regulationOfTheDay", 52).Add<LocalizedTMP>().stringID =
        "jr_regulationOfTheDay";
    auto& panel = page.Add<RegulationsPanel>();
    panel.regs = engine::Resources::Load<RegulationsList>("RegulationsList");
    panel.title = &PageText(page, "RegulationTitle", {60, -140}, {1080, 80}, 48, engine::TextAnchor::MiddleLeft);
    panel.title->color = Palette::Bad;
    panel.description = &PageText(page, "RegulationDescription", {60, -240}, {1080, 300}, 40);
    auto& caption = PageText(page, "RegulationTimeCaption", {60, -600}, {560, 70}, 40, engine::TextAnchor::MiddleLeft);
    caption.SetText(LanguageController::GetString("jr_regulation_timer_caption"));
    caption.sceneObject().AddComponent<LocalizedTMP>().stringID = "jr_regulation_timer_caption";
    caption.color = Palette::Faint;
    panel.timeCaption = &caption.sceneObject();
    panel.time = &PageText(page, "RegulationTime", {640, -600}, {500, 70}, 40, engine::TextAnchor::MiddleLeft);
    panel.time->color = Palette::Faint;
    return page.object();
}

SceneObject& CountryPage(const UiBuilder& pages, const std::shared_ptr<const CountryData>& country) {
    UiBuilder page = Page(pages, "CountryPage_" + country->name);
    auto& panel = page.Add<CountryJournalPanel>();
    panel.countryData = country;
    panel.nameText = &PageText(page, "CountryName", {40, -20}, {560, 90}, 64, engine::TextAnchor::MiddleLeft);
    UiBuilder flag = page.Child("Flag");
    flag.At({0, 1}, {620, -20}, {150, 90}).Image(nullptr, Color::White(), false);
    panel.flagImage = &flag.Get<engine::UI::Image>();
    panel.description = &PageText(page, "Description", {40, -130}, {730, 150}, 36);
    panel.infoText = &PageText(page, "Info", {40, -300}, {730, 130}, 36);
    UiBuilder map = page.Child("Map");
    map.At({1, 1}, {-40, -20}, {340, 340}).Image(nullptr, Color::White(), false);
    panel.mapImage = &map.Get<engine::UI::Image>();

    UiBuilder papers = page.Child("Papers");
    papers.At({0, 0}, {40, 40}, {360, 220}).Image(nullptr, Color::White(), false);
    panel.papateryImage = &papers.Get<engine::UI::Image>();
    UiBuilder papersCaption = page.Child("PapersCaption");
    papersCaption.At({0, 0}, {40, 264}, {420, 50}).Text("jr_papers", 32, engine::TextAnchor::MiddleLeft, Palette::Ink);
    papersCaption.Add<LocalizedTMP>().stringID = "jr_papers";
    UiBuilder stampsCaption = page.Child("StampsCaption");
    stampsCaption.At({0, 0}, {500, 250}, {640, 60}).Text("jr_stamps", 36, engine::TextAnchor::MiddleLeft, Palette::Ink);
    stampsCaption.Add<LocalizedTMP>().stringID = "jr_stamps";
    for (int i = 0; i < JournalTemplate::StampPlaces; ++i) {
        UiBuilder stamp = page.Child("Stamp" + std::to_string(i));
        stamp.At({0, 0}, {500 + i * 220.0f, 40}, {190, 190}).Image(nullptr, Color::White(), false);
        panel.stamps.push_back(&stamp.Get<engine::UI::Image>());
    }
    return page.object();
}

SceneObject& BuildView(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(JournalTemplate::Name, 20, parent);
    auto& view = canvas.Add<JournalView>();
    view.viewName = "Journal";
    view.sfx = SFXLibrary::Shared();
    view.contentsEntry = JournalTemplate::ContentsEntry();

    UiBuilder panel = ScreenStyle::Popup(canvas, PanelSize);
    UiBuilder contents = panel.Child("Contents");
    contents.At({0, 1}, {40, -40}, {400, 880});
    auto& layout = contents.Add<MyLayout>();
    layout.layoutDirection = LayoutDirection::Vertical;
    layout.horizontalAligment = MyLayout::HorizontalAligment::Center;
    layout.verticalAligment = MyLayout::VerticalAligment::Top;
    layout.spacing = {0, 16};
    layout.paddingTop = 10;
    view.contentsLayout = &layout;

    UiBuilder pages = panel.Child("Pages");
    pages.At({1, 1}, {-40, -40}, PageSize).Image(SpriteFactory::RoundedRect(48, 48, 12), Color::White(), false).Sliced();
    view.pages.push_back({{"jr_regulations"}, {&RegulationPage(pages)}});
    if (auto countries = engine::Resources::Load<CountryDataList>("CountryDataList")) {
        for (int i = 0; i < countries->Count(); ++i) {
            auto country = (*countries)[i];
            if (!country) continue;
            view.pages.push_back({{"jr_" + country->name}, {&CountryPage(pages, country)}});
        }
    }

    ScreenStyle::Button(panel, "JournalPrevButton", "jr_prev", {1, 0}, {-40 - PageSize.x + 300, 40}, {300, 96},
                        Bind(view, &JournalView::PrevPage));
    ScreenStyle::Button(panel, "JournalNextButton", "jr_next", {1, 0}, {-40, 40}, {300, 96},
                        Bind(view, &JournalView::NextPage));
    ScreenStyle::Button(panel, "JournalCloseButton", "settings_close", {1, 0}, {-40 - PageSize.x * 0.5f + 150, 40},
                        {300, 96}, Bind(view, &BaseView::CloseView, false));
    return canvas.object();
}

}  // namespace

engine::Template JournalTemplate::View() { return engine::Template(Name, BuildView); }
engine::Template JournalTemplate::ContentsEntry() { return engine::Template("JournalContentsEntry", BuildEntry); }
