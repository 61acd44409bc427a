#pragma once
// ButtonShowView: opens a view from its template when the button beside it is clicked.
#include "engine/Scene/Component.h"
#include "engine/Scene/Template.h"

class ButtonShowView : public engine::Component {
public:
    engine::Template view;  // the view template to open at the scene root

    void ShowView();

protected:
    void Awake() override;
};
