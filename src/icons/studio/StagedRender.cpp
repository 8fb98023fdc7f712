/*
 * Drives one picture through two shots and a pool task. The black backdrop comes first, the white
 * second; that second shot moves the film into the task, and TakePicture brings it back along with
 * the picture.
 */
#include "icons/studio/StagedRender.h"

#include "icons/studio/IconStudio.h"

namespace OstrelKethra::Client::IconStudio {

bool StagedRender::WantsShot() const {
    return !_noModel && _shotsTaken < 2;
}

void StagedRender::Shoot(Studio& studio) {
    if (!WantsShot()) return;
    const bool overBlack = _shotsTaken == 0;
    Pixels& film = overBlack ? _film.Black : _film.White;
    // A missing model ends the render here: WantsShot turns false and Done true, with no task
    // started.
    if (!IconStudio::Shoot(_key, _size, overBlack ? Backdrop::Black : Backdrop::White, film, studio)) {
        _noModel = true;
        return;
    }
    // Counted only after the shot returns, so one that throws is taken again over the same
    // backdrop.
    if (++_shotsTaken < 2) return;
    _darkroom = RunTask([shots = std::move(_film), size = _size]() mutable {
        Pixels picture = Finish(shots.Black, shots.White, ShotSide(size), size);
        return Developed{.Picture = std::move(picture), .Shots = std::move(shots)};
    });
}

bool StagedRender::Done() const {
    return _noModel || (_darkroom && _darkroom.IsDone());
}

std::optional<Pixels> StagedRender::TakePicture() {
    if (_noModel) return std::nullopt;
    Developed& developed = _darkroom.Get();
    _film = std::move(developed.Shots);
    return std::move(developed.Picture);
}

}  // namespace OstrelKethra::Client::IconStudio
