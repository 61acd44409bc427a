#include "game/UI/BaseView.h"

#include <algorithm>

#include "game/GameState/GameState.h"
#include "game/Tutorial/TutorialsList.h"
#include "game/UI/Tutorial/TutorialPanelView.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"
#include "engine/UI/CanvasScaler.h"

namespace {

struct ViewStatics {
    engine::Signal<BaseView*> onViewActivated;
    engine::Signal<BaseView*> onViewClosed;
};

ViewStatics& Statics() { return engine::Context::Current().Get<ViewStatics>(); }

// The stack holds only live views; a view destroyed without closing (a scene change) drops out.
std::vector<engine::Ref<BaseView>>& Stack() {
    auto& views = GameState::activeViews();
    std::erase_if(views, [](const engine::Ref<BaseView>& v) { return !v; });
    return views;
}

}  // namespace

engine::Signal<BaseView*>& BaseView::OnViewActivated() { return Statics().onViewActivated; }
engine::Signal<BaseView*>& BaseView::OnViewClosed() { return Statics().onViewClosed; }

BaseView* BaseView::Top() {
    auto& views = Stack();
    return views.empty() ? nullptr : views.back().get();
}

bool BaseView::ViewAlreadyOnStack(const BaseView* view) {
    auto& views = Stack();
    return std::any_of(views.begin(), views.end(), [view](const auto& v) { return v.get() == view; });
}

bool BaseView::IsViewActive() const { return sceneObject().activeInHierarchy(); }

void BaseView::Awake() {
    // The old top must be hidden before this view is pushed, because afterwards Top() would return
    // this view.
    if (!keepPreviousView) {
        if (BaseView* top = Top()) top->sceneObject().SetActive(false);
    }
    for (SubView* tab : sceneObject().GetComponentsInChildren<SubView>(true)) {
        tab->baseView = this;
        subViews.emplace_back(tab);
    }
    // ShowSubView looks the tab up in subViews and pushes it only if a tab stack exists, so both
    // have to be ready before this first call.
    if (mainSubView) {
        subViewStack.emplace();
        ShowSubView(mainSubView.get());
    }
    // Pushed before the signal is raised, so a listener that calls Top() already gets this view.
    GameState::activeViews().emplace_back(this);
    OnViewActivated().Raise(this);
    ShowHintPanel();
    ScaleByWidthOnNarrowScreens();
}

// A view opened before the tutorial is finished is not recorded, so its hint can still appear
// later. The key is the scene object's name, not viewName, so objects with the same name share one
// hint.
void BaseView::ShowHintPanel() {
    if (!tutorialView.IsValid() || !tutorialsList || !tutorialsList->TutorialFinished()) return;
    auto& shown = GameState::saveData().showedTutorialViews;
    const std::string& name = sceneObject().name();
    if (std::find(shown.begin(), shown.end(), name) != shown.end()) return;
    if (auto* panel = engine::Instantiate<TutorialPanelView>(tutorialView)) {
        panel->Init(tutorialHeaderText, tutorialContentText);
    } else {
        engine::Log::Warning("The hint template of " + name + " has no TutorialPanelView");
    }
    // Recorded even when no panel could be made, so the warning is not repeated at the next
    // opening.
    shown.push_back(name);
}

void BaseView::ScaleByWidthOnNarrowScreens() {
    if (engine::Screen::height() <= 0) return;
    float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // A 1024x768 screen gives 1.33, below 1.78, and scales by width; 1920x1080 equals the limit
    // and keeps its setting.
    if (aspect >= WideAspect) return;
    if (auto* scaler = GetComponent<engine::UI::CanvasScaler>()) scaler->matchWidthOrHeight = 0;
}

// With tabs [A] on the stack, showing B gives [A, B]. Showing a tab again adds another entry, and
// a tab that is not in subViews leaves the stack unchanged.
void BaseView::ShowSubView(SubView* subView) {
    bool found = false;
    for (auto& entry : subViews) {
        if (!entry) continue;
        if (entry.get() == subView) {
            found = true;
            entry->Open();
            if (subViewStack) subViewStack->push_back(entry);
        } else {
            entry->sceneObject().SetActive(false);
        }
    }
    if (!found) {
        engine::Log::Warning("There is no subview " + (subView ? subView->name() : std::string("null")) + " in " +
                             name());
    }
}

void BaseView::CloseView(bool closeAllSubViews) {
    // A view closed twice in one frame (its object is destroyed only at the frame's end) is
    // already off the stack; closing it again must not disturb the views that remain.
    if (!ViewAlreadyOnStack(this)) return;
    // With tabs [A, B], CloseView(false) closes B, shows A and keeps the view open; a second call
    // finds one tab left and closes the view. CloseView(true) closes the tabs from the top down
    // and then the view.
    if (subViewStack) {
        auto& tabs = *subViewStack;
        if (tabs.size() > 1 && !closeAllSubViews) {
            engine::Ref<SubView> removed = tabs.back();
            tabs.pop_back();
            std::string removedName = removed ? removed->name() : std::string();
            if (removed) removed->Close();
            if (tabs.back()) tabs.back()->sceneObject().SetActive(true);
            engine::Log::Info("Closing sub view: " + removedName);
            return;
        }
        if (closeAllSubViews) {
            for (auto it = tabs.rbegin(); it != tabs.rend(); ++it)
                if (*it) (*it)->Close();
        }
    }
    // Has to be read before the erase; a view closed from lower in the stack leaves the top one
    // alone and announces no activation.
    bool wasTop = Top() == this;
    auto& views = Stack();
    auto self = std::find_if(views.begin(), views.end(), [this](const auto& v) { return v.get() == this; });
    if (self != views.end()) views.erase(self);
    OnViewClosed().Raise(this);
    if (wasTop) {
        if (BaseView* newTop = Top()) {
            // Top() is read again after OnViewClosed, so changes its listeners make to the stack
            // count. This signal comes before SetActive, so listeners may find the new top still
            // hidden.
            OnViewActivated().Raise(newTop);
            newTop->sceneObject().SetActive(true);
            newTop->BackOnTop();
        } else {
            OnViewActivated().Raise(nullptr);
        }
    }
    engine::Log::Info("Closing view: " + name());
    engine::World::Destroy(&sceneObject());
}
