#pragma once
// LocalizedFont: gives a text label the current language's font (entry "Font" of the "Assets"
// table by default), when enabled and again whenever the language changes while it is enabled,
// then raises fontChanges. A language without the entry leaves the label's font as it is.
#include <memory>

#include "game/Localization/LocalizedAssets.h"
#include "game/UI/LocalizedComponent.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"

class LocalizedFont : public LocalizedComponent {
public:
    LocalizedAssetReference font{"Assets", "Font"};
    engine::Signal<> fontChanges;  // after each font change

    void FontChanged(const std::shared_ptr<engine::Font>& value);

protected:
    void Awake() override;

private:
    void Refresh() override { FontChanged(LocalizedAssets::Font(font)); }

    engine::Ref<engine::UI::Text> text;
};
