#pragma once
// TutorialPanelView: the one-time hint panel a view shows after the tutorial. It is a view itself,
// so it lands on the stack above the view that opened it; its height follows its text.
#include <string>

#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

class TutorialPanelView : public BaseView {
public:
    engine::Ref<engine::SceneObject> panelHeader;
    engine::Ref<engine::UI::Text> headerText;
    engine::Ref<engine::UI::Text> contentText;
    engine::Ref<engine::UI::RectTransform> panelRect;
    engine::Ref<engine::UI::RectTransform> buttonRect;

    void Init(const std::string& header, const std::string& content);  // text keys
    void UpdateHeader();
    void UpdateContent();

private:
    std::string headerKey;
    std::string contentKey;
};
