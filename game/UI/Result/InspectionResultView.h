#pragma once
// InspectionResultView: the screen after a decision. It shows the inspection's number, the
// checklist rows with the player's marks and their money (or, with contraband on board, how much
// was found and where the missed pieces were), the verdict, the payout and the reward tier.
// After an arrest it fades to black and back while the arrested vehicle disappears. Closing it
// also closes every view above the HUD.
#include <memory>
#include <optional>
#include <string>

#include "game/UI/BaseView.h"
#include "game/UI/Result/ResultViewField.h"
#include "game/Utility/PrefabsPool.h"
#include "game/Utility/Save/FieldComparison.h"
#include "game/Utility/Save/InspectionResult.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/Sprite.h"
#include "engine/UI/Text.h"

class InspectionResultView : public BaseView {
public:
    using SpritePtr = std::shared_ptr<const engine::UI::Sprite>;

    // --- Scene data ----------------------------------------------------------------------------
    engine::Template field;  // ResultViewField row
    engine::Ref<engine::SceneObject> fieldsHolder;
    engine::Ref<engine::UI::Image> panelBG;
    SpritePtr bigBG, smallBG;          // with and without the list of missed places
    engine::Ref<engine::UI::Text> label;  // its text is a key with one placeholder: the number
    SpritePtr greenCheck, redCheck;    // a set and a cleared mark
    engine::Ref<engine::Transform> cargoHeader;
    engine::Ref<engine::SceneObject> documentsPanel, contrabandPanel;
    engine::Ref<engine::UI::Text> contrabandText;       // found / total placements
    engine::Ref<engine::UI::Image> contrabandIcon;      // beside the count: greenCheck when all were found, else redCheck
    engine::Ref<engine::UI::Text> contrabandPlaceText;  // the missed places
    engine::Ref<engine::UI::Text> rewardText, resultText, resultDescriptionText, expText;
    SpritePtr fieldCorrectBg, fieldWrongBg;
    engine::Color greenColor{0.2f, 0.65f, 0.3f, 1}, redColor{0.8f, 0.2f, 0.2f, 1};
    engine::Color resultGreenColor{0.2f, 0.65f, 0.3f, 1}, resultRedColor{0.8f, 0.2f, 0.2f, 1};
    engine::Ref<engine::UI::Image> fadeImage;
    float fadeTime = 1.0f;  // seconds of each half of the fade

    // --- Runtime -------------------------------------------------------------------------------
    std::optional<PrefabsPool<ResultViewField>> fieldsPool;
    bool fadeInProgress = false;
    engine::Ref<engine::SceneObject> carObject;  // the inspected vehicle

    // Fills the screen from a decided record; call while SaveData.inspectedNpc is still set.
    void Init(const std::shared_ptr<InspectionResult>& result);
    void CreateField(const FieldComparison& comp, bool wasCorrect);  // one checklist row
    void CloseView(bool closeSubViews) override;

    // The verdict's text key: the smuggler keys, or "res_{decision}_{reason}".
    static std::string VerdictKey(const InspectionResult& result);
    static std::string RewardLine(int money);  // "+$25", "-$200"

private:
    void ShowContraband(const InspectionResult& result);
    void ShowChecklist(const InspectionResult& result, bool wasCorrect);
    std::string MissedPlaces(const InspectionResult& result) const;
    std::string PlaceKey(const std::string& placementName) const;  // empty when found nowhere
    void SetFadeAlpha(float alpha);
    engine::Routine Fade();

    std::string titleKey;
};
