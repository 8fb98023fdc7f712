// Icons asked for ahead of need, so that the first screens a player opens have their pictures. They are rendered a
// shot a frame, and only in frames in which no icon waits to be drawn: each takes three frames at the least, while the
// darkroom's work of one runs on the worker pool during the shots of the next. The meshes of the next icon's model are
// made on the pool meanwhile too, so that its first shot does not make them in the frame.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Tasks.h"
#include "icons/studio/StagedRender.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::Icons {

class AheadQueue {
public:
    // Shots of the studio in a frame, each a render of the model at twice the icon's side. An icon drawn on demand
    // takes two, and its darkroom's work, in the frame it is rendered in.
    static constexpr int ShotsPerFrame = 1;

    // `lacks` tells whether a key still wants a picture: one that was drawn on demand meanwhile, or failed, does not.
    explicit AheadQueue(std::function<bool(const std::string&)> lacks);
    AheadQueue(const AheadQueue&) = delete;
    ~AheadQueue();

    // Behind the keys asked for before.
    void Add(std::string key) { _keys.push_back(std::move(key)); }
    // Keys not yet finished, those being rendered among them.
    int Count() const;

    struct Finished {
        std::string Key;
        std::optional<IconStudio::Pixels> Picture;  // Nothing for a key without a model, or one that failed.
        std::string Error;                          // Why it failed.
    };

    // One frame's share of the work: at most `ShotsPerFrame` shots, and the picture of an icon whose darkroom is done.
    std::optional<Finished> Step(int size);

private:
    std::optional<Finished> TakeDeveloped();
    void Shoot(int size);
    // Moves an icon whose shots are all taken to the darkroom once the one before it is out.
    void HandOver();
    bool StartNext(int size);
    // True once the key's meshes are made; begins making them where they are not.
    bool MeshesMade(const std::string& key);
    void KeepFilm(IconStudio::Film film);
    IconStudio::Film TakeFilm();

    std::function<bool(const std::string&)> _lacks;
    std::deque<std::string> _keys;
    std::optional<IconStudio::StagedRender> _shooting;
    std::optional<IconStudio::StagedRender> _developing;
    // The films of the icons developed or dropped, for the next ones' shots. One icon is shot while the one before is
    // developed, so two films go round; kept apart, neither is lost while the next icon waits for its meshes.
    std::vector<IconStudio::Film> _spareFilms;
    IconStudio::Studio _studio;  // Where every shot is taken.
    std::optional<Finished> _failure;
    // Read by the job while it runs, so changed only once it is done.
    std::string _meshesKey;
    Job _makingMeshes;
};

}  // namespace OstrelKethra::Client::Icons
