#pragma once
// SubView: one tab of a view. The owning view shows one tab at a time and keeps the opened ones
// on a small stack of its own. Subclasses run the base Open/Close first.
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class BaseView;

class SubView : public engine::Component {
public:
    engine::Ref<BaseView> baseView;  // set by the view at its creation

    virtual void Open();   // activates the tab's object
    virtual void Close();  // deactivates it
};
