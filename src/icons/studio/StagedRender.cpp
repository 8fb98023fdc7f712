#include "icons/studio/StagedRender.h"

#include "icons/studio/IconStudio.h"

namespace OstrelKethra::Client::IconStudio {

bool StagedRender::WantsShot() const {
    return !_noModel && !_darkroom;
}

void StagedRender::Shoot() {
    if (!WantsShot()) return;
    std::optional<Pixels> shot = IconStudio::Shoot(_key, _size, _black ? Backdrop::White : Backdrop::Black);
    if (!shot) {
        _noModel = true;
        return;
    }
    if (!_black) {
        _black = std::move(shot);
        return;
    }
    _darkroom = RunTask([black = std::move(*_black), white = std::move(*shot), size = _size] {
        return Finish(black, white, ShotSide(size), size);
    });
    _black.reset();
}

bool StagedRender::Done() const {
    return _noModel || (_darkroom && _darkroom.IsDone());
}

std::optional<Pixels> StagedRender::TakePicture() {
    if (_noModel) return std::nullopt;
    return std::move(_darkroom.Get());
}

}  // namespace OstrelKethra::Client::IconStudio
