#include "avatar/arms/RecentWallBlock.h"

namespace OstrelKethra::Client {

RecentWallBlock::Sample RecentWallBlock::Take(Sample found, float dt) {
    if (!(dt > 0.0f && dt < HeldFor)) Forget();
    for (std::size_t i = 0; i < _count; ++i) _found[i].Age += dt;
    std::size_t expired = 0;
    while (expired < _count && _found[expired].Age > HeldFor) ++expired;
    Erase(0, expired);
    while (_count > 0 && _found[_count - 1].Seen.Block <= found.Block) --_count;
    // Full, the largest stays for as long as it is held; the one after it goes.
    if (_count == Most) Erase(1, 1);
    _found[_count++] = {found, 0.0f};
    return _found[0].Seen;
}

void RecentWallBlock::Erase(std::size_t from, std::size_t count) {
    if (count == 0) return;
    for (std::size_t i = from + count; i < _count; ++i) _found[i - count] = _found[i];
    _count -= count;
}

}  // namespace OstrelKethra::Client
