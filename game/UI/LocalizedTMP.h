#pragma once
// LocalizedTMP: binds a text label to a key of the "Lang" table. The label gets its text when the
// component is enabled and again whenever the language changes while it is enabled; the
// handler is added on enable and removed on disable, so re-enabling never stacks handlers.
#include <string>

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"

class LocalizedTMP : public engine::Component {
public:
    std::string stringID;  // empty: the label's own text is the key

    void UpdateString(const std::string& text);

    static engine::Signal<>& LanguageChanged();  // raised after the tables of another language load
    static void NotifyLanguageChanged() { LanguageChanged().Raise(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    engine::Ref<engine::UI::Text> text;
    engine::Subscription subscription;
};
