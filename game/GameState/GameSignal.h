#pragma once
// GameSignal<Args...>: a game-wide signal whose handlers live in the current engine context.
// The object itself holds nothing but its address, which names its signal in the context, so a
// fresh context starts every such signal without handlers and no reset has to list them.
// Declare them static, as Events does: a signal's address must stay its own while a context lives.
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/Core/Context.h"
#include "engine/Core/Signal.h"

// The context's signals, by the address of the GameSignal that names each.
struct GameSignalTable {
    std::unordered_map<const void*, std::shared_ptr<void>> signals;
};

template <class... Args>
class GameSignal {
public:
    using Handler = typename engine::Signal<Args...>::Handler;

    GameSignal() = default;
    GameSignal(const GameSignal&) = delete;
    GameSignal& operator=(const GameSignal&) = delete;

    [[nodiscard]] engine::Subscription Subscribe(Handler handler) const { return Current().Subscribe(std::move(handler)); }
    void Raise(Args... args) const { Current().Raise(std::forward<Args>(args)...); }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }
    size_t HandlerCount() const { return Current().HandlerCount(); }

    engine::Signal<Args...>& Current() const {  // this signal in the current context
        std::shared_ptr<void>& slot = engine::Context::Current().Get<GameSignalTable>().signals[this];
        if (!slot) slot = std::make_shared<engine::Signal<Args...>>();
        return *static_cast<engine::Signal<Args...>*>(slot.get());
    }
};
