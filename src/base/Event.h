// A list of callbacks, raised synchronously in the order of subscription. For one thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace OstrelKethra {

// Keeps a callback subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> callback) : _callback(std::move(callback)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { _callback.reset(); }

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
        auto owned = std::make_shared<Callback>(std::move(callback));
        _callbacks.push_back(owned);
        return Subscription(std::move(owned));
    }

    // Callbacks may subscribe and unsubscribe; those added meanwhile first hear the next raise.
    void Raise(Args... args) {
        const RaiseScope scope(_raiseDepth);
        for (std::size_t i = 0, count = _callbacks.size(); i < count; ++i) {
            if (const auto callback = _callbacks[i].lock()) (*callback)(args...);
        }
    }

private:
    struct RaiseScope {
        explicit RaiseScope(int& depth) : Depth(++depth) {}
        ~RaiseScope() { --Depth; }
        int& Depth;
    };

    mutable std::vector<std::weak_ptr<Callback>> _callbacks;
    int _raiseDepth = 0;
};

}  // namespace OstrelKethra
