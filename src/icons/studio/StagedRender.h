// One icon's picture taken over several frames, for icons rendered ahead of need: each step takes a single shot of the
// studio, and the darkroom's work on the two shots runs on the worker pool, so that no step holds a frame for long.
#pragma once

#include <optional>
#include <string>

#include "base/Tasks.h"
#include "icons/studio/IconImage.h"
#include "icons/studio/IconStudio.h"
#include "platform/render/Fwd.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::IconStudio {

// The memory that the two shots are read into, handed from one render to the next so that a shot allocates nothing.
struct Film {
    Pixels Black;
    Pixels White;
};

class StagedRender {
public:
    StagedRender(std::string key, int size, Film film = {})
        : _key(std::move(key)), _size(size), _film(std::move(film)) {}

    const std::string& Key() const { return _key; }

    // True while a shot is still to be taken.
    bool WantsShot() const;
    // Takes the next shot in `studio` (see IconStudio::Shoot); the second starts the darkroom. Throws what the studio
    // throws.
    void Shoot(Studio& studio);
    // Every shot is taken and the darkroom is done, or the key has no model.
    bool Done() const;
    // Once done: the picture, or nothing when the key has no model. Throws what the darkroom threw.
    std::optional<Pixels> TakePicture();
    // The film back, for the next render: before any shot, or once the picture is taken. Empty while the darkroom has
    // it.
    Film TakeFilm() { return std::move(_film); }

private:
    struct Developed {
        Pixels Picture;
        Film Shots;
    };

    std::string _key;
    int _size;
    Film _film;
    int _shotsTaken = 0;
    bool _noModel = false;
    Task<Developed> _darkroom;
};

}  // namespace OstrelKethra::Client::IconStudio
