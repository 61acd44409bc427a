#pragma once
// InGameNotifications: the toast service. Game code anywhere raises an already localized message
// with ShowMessage; the service queues it and shows the queue on its panel one toast at a time,
// in the order raised. A toast holds the panel for its whole open and close tweens; the next one
// starts in the frame the close tween ends.
//
// The first service created registers itself; a second one removes its own object. With no live
// service a message is dropped.
#include <deque>
#include <string>

#include "game/UI/Notifications/NotificationPanel.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

class InGameNotifications : public engine::Component {
public:
    struct Notif {
        std::string str;
        bool showIcon = false;  // the money icon
    };

    engine::Ref<NotificationPanel> panel;
    int maxNotifications = 0;  // layout data only: the queue has no bound

    static void ShowMessage(const std::string& message, bool showIcon);
    static InGameNotifications* Instance();  // the registered service; null when none lives

    void Test();  // development entry: a placeholder text without icon

protected:
    void Awake() override;

private:
    void Enqueue(Notif notif);
    void ShowNext();       // when idle, the oldest waiting message goes on the panel
    void OnToastClosed();  // the panel's close tween ended

    std::deque<Notif> messagesQueue;
    bool messageInProgress = false;
    engine::Subscription closeDone;
};
