#include "UI/LocalizedTMP.h"

#include "Localization/LanguageController.h"
#include "engine/Core/Context.h"
#include "engine/Scene/SceneObject.h"

namespace {

struct LocalizedStatics {
    engine::Signal<> languageChanged;
};

}  // namespace

engine::Signal<>& LocalizedTMP::LanguageChanged() {
    return engine::Context::Current().Get<LocalizedStatics>().languageChanged;
}

void LocalizedTMP::Awake() {
    text = GetComponent<engine::UI::Text>();
    if (stringID.empty() && text) stringID = text->text();
}

void LocalizedTMP::OnEnable() {
    subscription = LanguageChanged().Subscribe([this] { Refresh(); });
    Refresh();
}

void LocalizedTMP::OnDisable() { subscription.Reset(); }

void LocalizedTMP::Refresh() { UpdateString(LanguageController::GetString(stringID)); }

void LocalizedTMP::UpdateString(const std::string& value) {
    if (text) text->SetText(value);
}
