#pragma once
// Bind: a control's handler that calls a method of a component for as long as the component
// lives; once it is destroyed the handler does nothing (the Ref reads null).
//
//   button.AddListener(Bind(view, &InspectionMainView::ShowCarView));
//   ScreenStyle::Button(panel, "Close", "settings_close", ..., Bind(view, &BaseView::CloseView, false));
#include <functional>
#include <type_traits>

#include "engine/Scene/Ref.h"

template <class T, class Owner, class... Args>
std::function<void()> Bind(T& target, void (Owner::*method)(Args...), std::type_identity_t<Args>... args) {
    engine::Ref<T> self = &target;
    return [self, method, args...] {
        if (self) (self.get()->*method)(args...);
    };
}

// For a toggle: the new state is handed on.
template <class T, class Owner>
std::function<void(bool)> BindToggle(T& target, void (Owner::*method)(bool)) {
    engine::Ref<T> self = &target;
    return [self, method](bool on) {
        if (self) (self.get()->*method)(on);
    };
}
