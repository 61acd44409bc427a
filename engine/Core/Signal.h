#pragma once
// Signal: a multicast notification.
//
// Subscribe returns an RAII Subscription; dropping it removes the handler. A raise walks a
// snapshot of the handlers in subscription order and skips any handler removed meanwhile, so a
// handler may unsubscribe itself or others while the signal is being raised.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel(std::exchange(other.cancel, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel = std::exchange(other.cancel, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {  // removes the handler now; harmless when already removed
        if (cancel) std::exchange(cancel, nullptr)();
    }
    bool IsActive() const { return static_cast<bool>(cancel); }

private:
    std::function<void()> cancel;
};

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
        slots->push_back(slot);
        std::weak_ptr<Slots> weakSlots = slots;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakSlots, weakSlot] {
            auto list = weakSlots.lock();
            auto target = weakSlot.lock();
            if (!list || !target) return;
            target->alive = false;
            std::erase(*list, target);
        });
    }

    void Raise(Args... args) const {
        if (slots->empty()) return;
        auto snapshot = *slots;
        for (auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    size_t HandlerCount() const { return slots->size(); }
    void Clear() {  // drops every handler; their subscriptions become inert
        for (auto& slot : *slots) slot->alive = false;
        slots->clear();
    }

private:
    struct Slot {
        Handler handler;
        bool alive;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots = std::make_shared<Slots>();
};

}  // namespace engine
