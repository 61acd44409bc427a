#pragma once
// JournalContentsEntry: one line of the journal's table of contents; its button opens its page.
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Text.h"

class JournalView;

class JournalContentsEntry : public engine::Component {
public:
    engine::Ref<engine::UI::Text> text;
    int index = 0;  // the page it opens
    engine::Ref<JournalView> view;

    void Click();
};
