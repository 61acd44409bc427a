#pragma once
// LocalizedTMP: binds a text label to a key of the "Lang" table and to the language's font
// ("Assets" / "Font"). The label gets its text and font when the component is enabled and again
// whenever the language changes while it is enabled. A language without a font keeps the label's.
#include <memory>
#include <string>

#include "game/Localization/LocalizedAssets.h"
#include "game/UI/LocalizedComponent.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"

class LocalizedTMP : public LocalizedComponent {
public:
    std::string stringID;  // empty: the label's own text is the key
    LocalizedAssetReference font{"Assets", "Font"};

    void UpdateString(const std::string& text);
    void FontChanged(const std::shared_ptr<engine::Font>& value);

    static engine::Signal<>& LanguageChanged();  // LanguageController::LocaleChanged
    static void NotifyLanguageChanged() { LanguageChanged().Raise(); }

protected:
    void Awake() override;

private:
    void Refresh() override;

    engine::Ref<engine::UI::Text> text;
};
