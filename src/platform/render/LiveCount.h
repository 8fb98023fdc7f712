// A base that counts the living objects of a type and gives each a serial number, by which draws are sorted.
#pragma once

#include <atomic>
#include <cstdint>

namespace OstrelKethra::Platform {

template <typename T>
class LiveCount {
public:
    static int Living() { return _living; }
    std::uint32_t Serial() const { return _serial; }

protected:
    LiveCount() { ++_living; }
    LiveCount(const LiveCount&) : LiveCount() {}
    LiveCount& operator=(const LiveCount&) { return *this; }
    ~LiveCount() { --_living; }

private:
    static inline std::atomic<int> _living = 0;
    static inline std::atomic<std::uint32_t> _made = 0;
    std::uint32_t _serial = ++_made;
};

}  // namespace OstrelKethra::Platform
