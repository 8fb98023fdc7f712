// One icon's picture taken over several frames, for icons rendered ahead of need: each step takes a single shot of the
// studio, and the darkroom's work on the two shots runs on the worker pool, so that no step holds a frame for long.
#pragma once

#include <optional>
#include <string>

#include "base/Tasks.h"
#include "icons/studio/IconImage.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::IconStudio {

class StagedRender {
public:
    StagedRender(std::string key, int size) : _key(std::move(key)), _size(size) {}

    const std::string& Key() const { return _key; }

    // True while a shot is still to be taken.
    bool WantsShot() const;
    // Takes the next shot; the second starts the darkroom. Throws what the studio throws.
    void Shoot();
    // Every shot is taken and the darkroom is done, or the key has no model.
    bool Done() const;
    // Once done: the picture, or nothing when the key has no model. Throws what the darkroom threw.
    std::optional<Pixels> TakePicture();

private:
    std::string _key;
    int _size;
    bool _noModel = false;
    std::optional<Pixels> _black;
    Task<Pixels> _darkroom;
};

}  // namespace OstrelKethra::Client::IconStudio
