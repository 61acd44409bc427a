#pragma once
// DocumentsView: the documents tab of the inspection screen. The passport lies on its own; the
// other documents lie fanned out on a stack the player cycles through; the game date is shown
// above them. Panels are built on the tab's first frame and live as long as the screen.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Audio/SFXLibrary.h"
#include "game/Documents/CountryDataList.h"
#include "game/Documents/DocumentDefinition.h"
#include "game/Documents/DocumentsList.h"
#include "game/Screening/CurrentTraveller.h"
#include "game/UI/SubView.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

class DocumentsView : public SubView {
public:
    std::shared_ptr<const SFXLibrary> sfx;
    std::shared_ptr<const DocumentDefinition> passportDef;
    std::shared_ptr<const DocumentsList> documents;
    std::shared_ptr<const CountryDataList> countries;
    engine::Ref<engine::UI::Text> date;
    engine::Ref<engine::SceneObject> passportHolder;
    engine::Ref<engine::SceneObject> docsHolder;
    glm::vec2 docsOffset{0.0f, 0.0f};
    engine::Ref<engine::SceneObject> energyBar;
    engine::Ref<engine::UI::Button> docsButton;
    // The panel templates by the name a definition's uiPanelPrefab gives.
    std::map<std::string, engine::Template> panelTemplates;

    // The traveller whose documents the panels show, with the driver's portrait as the photo (a
    // null portrait leaves the photo widgets as made); handed down before the tab's first frame.
    void Init(const CurrentTraveller& inspected) { traveller = inspected; }
    void Open() override;
    void Close() override;
    void SwitchDoc();  // brings the next stacked document to the front

    static std::string DateText(const class Date& date);  // "1981   <month>   <size=200%>5</size>"

    int VisibleDocIdx() const { return visibleDocIdx; }
    const std::vector<engine::Ref<engine::UI::RectTransform>>& DocsTransforms() const { return docsTransforms; }
    bool IsBuilt() const { return built; }

protected:
    void Start() override;  // builds the panels and the date on the tab's first frame

private:
    void BuildPanels();
    void PlaceOn(engine::SceneObject& panel, engine::SceneObject* holder, glm::vec2 position);

    CurrentTraveller traveller;
    int visibleDocIdx = 0;
    std::vector<engine::Ref<engine::UI::RectTransform>> docsTransforms;
    bool wasEnergyBarActive = false;
    bool built = false;
};
