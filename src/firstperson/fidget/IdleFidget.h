// When the first-person view plays an idle fidget, and which. After the player has stood idle with an item for a
// while it draws a fidget of the item's class by its odds, avoiding the one played last, plays it for its length,
// and fades it out quickly when the player gets busy. Everything that shows a fidget reads the one state held here
// each frame. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "firstperson/fidget/IdleFidgets.h"

namespace OstrelKethra::Client {

class IdleFidget {
public:
    using Fidget = IdleFidgets::Fidget;
    using Fits = std::function<bool(const Fidget&)>;

    static inline bool Enabled = true;
    static inline float DelayMin = 8.0f;  // Seconds of idling before a fidget.
    static inline float DelayMax = 12.0f;
    static inline float BlendOut = 0.22f;  // Seconds to fade out a fidget that was interrupted.
    static inline bool UiBusy = false;     // A screen, menu or editor takes the input, or the window has no focus.
    // Scripts: a fidget played without end, held at a share when that is 0 or more.
    static inline std::string Force;
    static inline float FreezeShare = -1.0f;
    static inline bool AllowInShots = false;  // Let fidgets come by themselves in scripted runs.

    static const Fidget* Current() { return _current; }
    static float Share() { return _share; }
    static float Weight() { return _weight; }
    static ItemId Item() { return _item; }
    static int Started() { return _started; }  // Goes up by one with every fidget that begins.
    static float IdleTime() { return _idleTime; }

    // Once a frame. `fits` may be empty: every fidget fits.
    static void Step(float dt, ItemId item, bool busy, bool canPlay, const Fits& fits);
    // One of `list` by its odds, other than `last` while another fits.
    static const Fidget* Pick(const IdleFidgets::List& list, const std::string* last, const Fits& fits);

    static bool On(ItemId item) { return _current && _weight > 0.0f && _item == item; }
    static bool On(ItemId item, IdleFidgets::FidgetKind kind) { return On(item) && _current->Kind == kind; }
    static void Stop();

private:
    static void StepForced(float dt, ItemId item);
    static void Begin(const Fidget& fidget, ItemId item);
    static void Rest();

    static inline const Fidget* _current = nullptr;
    static inline float _share = 0.0f;
    static inline float _weight = 0.0f;
    static inline ItemId _item = ItemId::Count;
    static inline int _started = 0;
    static inline float _idleTime = 0.0f;
    static inline float _next = -1.0f;  // The idle time the next fidget waits for; drawn when negative.
    static inline bool _cancelling = false;
    static inline float _t = 0.0f;
    static inline std::map<IdleFidgets::FidgetClass, std::string> _last;
    static inline IdleFidgets::List _pool;
};

}  // namespace OstrelKethra::Client
