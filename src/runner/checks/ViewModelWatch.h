// Watches the first-person view model frame by frame: a frame in which the held item or the arms were meant to be on
// the screen but none of their parts was drawn there is counted and described, with where each part stood.
#pragma once

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class Stage;

class ViewModelWatch {
public:
    // With `unseen`, the frames in which the item or the arms went unseen are counted there and the report is not
    // written: the frames that went unseen are still described.
    static Routine Run(const Stage& stage, std::string name, float seconds, int* unseen = nullptr);

private:
    struct Part {
        Handle<Platform::Renderer> Shown;
        bool Arm = false;
        bool OnScreen = false;
        std::string Text;  // Where it stood when the frame was drawn.
    };

    ViewModelWatch(const Stage& stage, std::string name) : _stage(stage), _name(std::move(name)) {}

    // The parts that were shown in the frame just ended.
    void Note();
    // Counts the frame just drawn against what was noted before it.
    void Judge();
    std::string Report() const;

    const Stage& _stage;
    std::string _name;
    std::vector<Part> _parts;
    ItemId _held = ItemId::None;  // In hand when the parts were noted.
    bool _meant = false;
    int _frames = 0, _itemMissed = 0, _armsMissed = 0, _lines = 0;
};

}  // namespace OstrelKethra::Client
