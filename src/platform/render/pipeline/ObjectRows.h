// The matrices of one view's instances and bones, as Vertex.glsl's object block reads them. Each draw binds a window
// of MaxPerDraw objects in it.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Matrix4.h"

namespace OstrelKethra::Platform {

class ObjectRows {
public:
    static constexpr int MaxPerDraw = 256;

    struct Object {
        Vector4 Rows[3];
        Vector4 Parameters;
    };

    // `alignment` is the number of bytes that the start of a window must be a multiple of.
    void Reset(int alignment) {
        _objects.clear();
        _alignment = Max<std::size_t>(alignment / sizeof(Object), 1);
    }

    // Where the objects that are added next begin.
    int BeginWindow() {
        _objects.resize((_objects.size() + _alignment - 1) / _alignment * _alignment);
        return static_cast<int>(_objects.size());
    }

    void Add(const Matrix4& toWorld, Vector2 parameters) {
        _objects.push_back(
            {{toWorld.Row(0), toWorld.Row(1), toWorld.Row(2)}, {parameters.X, parameters.Y, 0.0f, 0.0f}});
    }

    void Add(std::span<const Matrix4> toWorld, Vector2 parameters) {
        const std::size_t first = _objects.size();
        _objects.resize(first + toWorld.size());
        const Vector4 shared{parameters.X, parameters.Y, 0.0f, 0.0f};
        for (std::size_t i = 0; i < toWorld.size(); ++i) {
            _objects[first + i] = {{toWorld[i].Row(0), toWorld[i].Row(1), toWorld[i].Row(2)}, shared};
        }
    }

    std::span<const Object> Objects() const { return _objects; }
    // Room for `windows` windows that hold `objects` objects between them, and half as much again where it grows.
    void Reserve(std::size_t windows, std::size_t objects) {
        const std::size_t room = windows * _alignment + objects;
        if (room > _objects.capacity()) _objects.reserve(room + room / 2);
    }

private:
    std::vector<Object> _objects;
    std::size_t _alignment = 1;
};

}  // namespace OstrelKethra::Platform
