/*
 * Feeds queued messages to a single panel. ShowMessage looks up the registered service and
 * enqueues; ShowNext hands over the front message and marks the panel busy. The end of the close
 * tween clears that mark and calls ShowNext again, which keeps the queue moving.
 */
#include "game/UI/Notifications/InGameNotifications.h"

#include <utility>

#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/World.h"

namespace {
// A weak handle, so a service destroyed with its scene reads as absent instead of dangling.
struct NotificationsRegistry {
    engine::Ref<InGameNotifications> instance;
};
NotificationsRegistry& Registry() { return engine::Context::Current().Get<NotificationsRegistry>(); }
}  // namespace

InGameNotifications* InGameNotifications::Instance() { return Registry().instance.get(); }

void InGameNotifications::ShowMessage(const std::string& message, bool showIcon) {
    if (InGameNotifications* service = Instance()) service->Enqueue({message, showIcon});
}

void InGameNotifications::Awake() {
    InGameNotifications* registered = Instance();
    // A duplicate leaves before it registers or subscribes, so the first service stays in charge.
    if (registered && registered != this) {
        engine::World::Destroy(&sceneObject());
        return;
    }
    Registry().instance = this;
    // This subscription is what clears messageInProgress; without it the first toast would hold
    // back all later ones.
    if (NotificationPanel* p = panel.get())
        closeDone = p->closeTween.OnComplete.Subscribe([this] { OnToastClosed(); });
    else
        engine::Log::Warning("NOTIFICATIONS: '" + name() + "' has no panel; messages wait unshown");
}

void InGameNotifications::Test() { Enqueue({"Test notification", false}); }

void InGameNotifications::Enqueue(Notif notif) {
    messagesQueue.push_back(std::move(notif));
    ShowNext();
}

void InGameNotifications::ShowNext() {
    NotificationPanel* p = panel.get();
    if (messagesQueue.empty() || messageInProgress || !p) return;
    // Set before Show, so a message raised while the panel is being filled waits its turn.
    messageInProgress = true;
    Notif next = std::move(messagesQueue.front());
    messagesQueue.pop_front();
    p->Show(next.str, next.showIcon);
}

void InGameNotifications::OnToastClosed() {
    messageInProgress = false;
    ShowNext();
}
