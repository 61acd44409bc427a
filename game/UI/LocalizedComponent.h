#pragma once
// LocalizedComponent: the base of components that show values of the current language. Refresh
// runs when the component is enabled and whenever the language changes while it is enabled; the
// handler is added on enable and removed on disable, so re-enabling never stacks handlers.
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

class LocalizedComponent : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Refresh() = 0;  // take the current language's values

private:
    engine::Subscription subscription;
};
