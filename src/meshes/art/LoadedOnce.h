// A resource that is asked for every frame: looked up by name once, and remembered even when it is missing.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/resources/Resources.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

template <typename T>
class LoadedOnce {
public:
    constexpr explicit LoadedOnce(std::string_view name) : _name(name) {}

    const T* Get() {
        if (!_loaded) _loaded = Resources::Load<T>(_name);
        return _loaded->get();
    }
    void Forget() { _loaded.reset(); }

private:
    std::string_view _name;
    std::optional<std::shared_ptr<T>> _loaded;
};

}  // namespace OstrelKethra::Client
