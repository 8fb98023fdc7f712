// A setting that one thread changes while others read it: every read sees a whole value, the old one or the new.
// It copies like the plain value, so that it can stand in a record of settings that is assigned as a whole.
#pragma once

#include <atomic>

namespace OstrelKethra {

template <typename Value>
class SharedValue {
public:
    constexpr SharedValue(Value value = {}) : _value(value) {}  // NOLINT(google-explicit-constructor): a plain value.
    SharedValue(const SharedValue& other) : _value(other.Get()) {}
    SharedValue& operator=(const SharedValue& other) { return *this = other.Get(); }
    SharedValue& operator=(Value value) {
        _value.store(value, std::memory_order_relaxed);
        return *this;
    }

    Value Get() const { return _value.load(std::memory_order_relaxed); }
    operator Value() const { return Get(); }  // NOLINT(google-explicit-constructor)

private:
    std::atomic<Value> _value;
};

}  // namespace OstrelKethra
