// How deep the wrist left a held item in the upper arm with the elbow swung to each of a few swings about the line from
// the shoulder to the wrist, and between them by straight lines. Swings in degrees, depths in metres; kept in the order
// of their swings, with no room taken after construction.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace OstrelKethra::Client {

class SwingSamples {
public:
    static constexpr std::size_t Room = 32;

    void Clear() { _count = 0; }
    bool Empty() const { return _count == 0; }
    bool Full() const { return _count == Room; }

    // A sample at a swing already held replaces it.
    void Add(float swing, float depth) {
        const auto end = _swings.begin() + static_cast<std::ptrdiff_t>(_count);
        const auto at = std::lower_bound(_swings.begin(), end, swing);
        const auto index = static_cast<std::size_t>(at - _swings.begin());
        if (at != end && *at == swing) {
            _depths[index] = depth;
            return;
        }
        if (Full()) return;
        std::copy_backward(at, end, end + 1);
        std::copy_backward(_depths.begin() + static_cast<std::ptrdiff_t>(index),
                           _depths.begin() + static_cast<std::ptrdiff_t>(_count),
                           _depths.begin() + static_cast<std::ptrdiff_t>(_count + 1));
        _swings[index] = swing;
        _depths[index] = depth;
        ++_count;
    }

    std::size_t Count() const { return _count; }
    float Swing(std::size_t index) const { return _swings[index]; }
    // No deeper than the samples on either side: the straight lines between them are lowest at such a swing.
    bool Lowest(std::size_t index) const {
        const bool belowLeft = index == 0 || _depths[index] <= _depths[index - 1];
        return belowLeft && (index + 1 == _count || _depths[index] <= _depths[index + 1]);
    }

    // The nearest swings sampled below and above `swing`, or `swing` itself where there is none.
    float Below(float swing) const {
        const auto end = _swings.begin() + static_cast<std::ptrdiff_t>(_count);
        const auto at = std::lower_bound(_swings.begin(), end, swing);
        return at == _swings.begin() ? swing : *(at - 1);
    }
    float Above(float swing) const {
        const auto end = _swings.begin() + static_cast<std::ptrdiff_t>(_count);
        const auto at = std::upper_bound(_swings.begin(), end, swing);
        return at == end ? swing : *at;
    }

    // Held at the nearest end beyond the samples; 0 with none.
    float At(float swing) const {
        if (_count == 0) return 0.0f;
        const auto end = _swings.begin() + static_cast<std::ptrdiff_t>(_count);
        const auto above = std::lower_bound(_swings.begin(), end, swing);
        if (above == _swings.begin()) return _depths.front();
        if (above == end) return _depths[_count - 1];
        const auto index = static_cast<std::size_t>(above - _swings.begin());
        const float from = _swings[index - 1];
        const float share = (swing - from) / (_swings[index] - from);
        return _depths[index - 1] + (_depths[index] - _depths[index - 1]) * share;
    }

    // Metre-degrees under the depths from one swing to the other, either way round: how deep and how long an elbow
    // swung between them would lie in the item.
    float Between(float from, float to) const {
        if (from > to) std::swap(from, to);
        float area = 0.0f;
        float swing = from;
        float depth = At(from);
        for (std::size_t index = 0; index < _count; ++index) {
            if (_swings[index] <= from) continue;
            if (_swings[index] >= to) break;
            area += 0.5f * (depth + _depths[index]) * (_swings[index] - swing);
            swing = _swings[index];
            depth = _depths[index];
        }
        return area + 0.5f * (depth + At(to)) * (to - swing);
    }

private:
    std::array<float, Room> _swings{};
    std::array<float, Room> _depths{};
    std::size_t _count = 0;
};

}  // namespace OstrelKethra::Client
