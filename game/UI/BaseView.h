#pragma once
// BaseView: a full-screen screen or popup. There is no view manager: a view registers itself on
// the view stack (GameState::activeViews(), top last) when it is created and takes itself off in
// CloseView, which brings the view below back and destroys this one.
//
// Creation order: hide the top view (unless keepPreviousView), collect the tabs, open the main
// tab, push and announce, show the one-time hint panel, and on screens narrower than 16:9 let
// the canvas scale by width.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/UI/SubView.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"

class TutorialsList;

class BaseView : public engine::Component {
public:
    static engine::Signal<BaseView*>& OnViewActivated();  // the new top view; null when the stack emptied
    static engine::Signal<BaseView*>& OnViewClosed();

    bool keepPreviousView = false;  // the view below stays visible
    std::string viewName = "[]";
    engine::Ref<SubView> mainSubView;  // the tab shown at opening; only then is there a tab stack
    std::shared_ptr<const TutorialsList> tutorialsList;
    engine::Template tutorialView;     // a TutorialPanelView template
    std::string tutorialHeaderText;    // text key; empty for no header
    std::string tutorialContentText;   // text key

    virtual void CloseView(bool closeAllSubViews);
    virtual void BackOnTop() {}  // this view is top again after the one above closed
    virtual bool IsViewActive() const;

    void ShowSubView(SubView* subView);  // show one tab, hide the others, push it

    static BaseView* Top();  // null when the stack is empty
    static bool ViewAlreadyOnStack(const BaseView* view);

    const std::vector<engine::Ref<SubView>>& SubViews() const { return subViews; }
    size_t SubViewStackSize() const { return subViewStack ? subViewStack->size() : 0; }
    bool HasSubViewStack() const { return subViewStack.has_value(); }

    static constexpr float WideAspect = 16.0f / 9.0f;

protected:
    void Awake() override;  // the creation step; subclasses run it first

private:
    void ShowHintPanel();
    void ScaleByWidthOnNarrowScreens();

    std::vector<engine::Ref<SubView>> subViews;
    std::optional<std::vector<engine::Ref<SubView>>> subViewStack;
};
