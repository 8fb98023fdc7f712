// A list of callbacks, raised synchronously in the order of subscription. For one thread only.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace OstrelKethra {
namespace Detail {

inline std::atomic<int> LivingCallbacks = 0;

// Counts itself among the subscribed callbacks for as long as it exists.
struct CallbackCount {
    CallbackCount() { LivingCallbacks.fetch_add(1, std::memory_order_relaxed); }
    CallbackCount(const CallbackCount&) = delete;
    CallbackCount& operator=(const CallbackCount&) = delete;
    ~CallbackCount() { LivingCallbacks.fetch_sub(1, std::memory_order_relaxed); }
};

}  // namespace Detail

// Keeps a callback subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> callback) : _callback(std::move(callback)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { _callback.reset(); }

    // The callbacks subscribed to any event now, on every thread. One that is never unsubscribed is a leak.
    static int Living() { return Detail::LivingCallbacks.load(std::memory_order_relaxed); }

private:
    std::shared_ptr<void> _callback;
};

using Subscriptions = std::vector<Subscription>;

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    // Subscribing does not change what the event's owner holds, so read-only users may do it.
    Subscription Subscribe(Callback callback) const {
        if (_raiseDepth == 0) std::erase_if(_callbacks, [](const auto& weak) { return weak.expired(); });
        auto owned = std::make_shared<Listener>(std::move(callback));
        _callbacks.push_back(owned);
        return Subscription(std::move(owned));
    }

    // Callbacks may subscribe and unsubscribe; those added meanwhile first hear the next raise.
    void Raise(Args... args) {
        const RaiseScope scope(_raiseDepth);
        for (std::size_t i = 0, count = _callbacks.size(); i < count; ++i) {
            if (const auto listener = _callbacks[i].lock()) listener->Call(args...);
        }
    }

private:
    struct Listener {
        explicit Listener(Callback call) : Call(std::move(call)) {}

        Callback Call;
        Detail::CallbackCount Count;
    };

    struct RaiseScope {
        explicit RaiseScope(int& depth) : Depth(++depth) {}
        ~RaiseScope() { --Depth; }
        int& Depth;
    };

    mutable std::vector<std::weak_ptr<Listener>> _callbacks;
    int _raiseDepth = 0;
};

}  // namespace OstrelKethra
