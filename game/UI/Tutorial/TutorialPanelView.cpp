#include "game/UI/Tutorial/TutorialPanelView.h"

#include "game/Localization/LanguageController.h"

namespace {

engine::UI::RectTransform* RectOf(const engine::UI::Text& text) {
    return text.sceneObject().GetTransform<engine::UI::RectTransform>();
}

}  // namespace

void TutorialPanelView::Init(const std::string& header, const std::string& content) {
    headerKey = header;
    contentKey = content;
    UpdateHeader();
    UpdateContent();
}

void TutorialPanelView::UpdateHeader() {
    if (headerKey.empty()) {
        if (panelHeader) panelHeader->SetActive(false);
        return;
    }
    if (headerText) headerText->SetText(LanguageController::GetString(headerKey));
}

void TutorialPanelView::UpdateContent() {
    if (!contentText) return;
    contentText->SetText(LanguageController::GetString(contentKey));
    auto* body = RectOf(*contentText);
    bool headerShown = panelHeader && panelHeader->activeSelf();
    float headerHeight = headerShown && headerText ? RectOf(*headerText)->size().y : 0.0f;
    if (body) body->anchoredPosition.y = -headerHeight;
    float width = body ? body->size().x : 0.0f;
    float height = contentText->PreferredHeightAt(width) + (buttonRect ? buttonRect->size().y : 0.0f) + headerHeight;
    if (panelRect) panelRect->SetSizeWithCurrentAnchors(engine::UI::RectAxis::Vertical, height);
}
