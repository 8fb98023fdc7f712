// The column of "+N" lines at the right edge that tells what was just gained, with a flash for a bonus yield. Its five
// line records are made once and reused.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screens/HudPart.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

struct FeedLine {
    ItemId Item = ItemId::None;
    int Count = 0;
    float At = 0.0f, BumpAt = -10.0f, BonusAt = -10.0f;  // Unscaled seconds; -10 is never.
    std::string Text;
};

class OnScreenControls;

class ItemFeed : public HudPart {
public:
    static constexpr int FeedMax = 5;
    static constexpr float FeedHold = 3.0f, FeedFade = 0.4f, FeedBump = 0.2f, FeedBonusFlash = 0.9f;
    static constexpr std::string_view BonusText = "x2";

    ItemFeed(const HudContext& context, const OnScreenControls& controls) : HudPart(context), _controls(controls) {}

    void OnGained(ItemId item, int count, bool bonus);
    void PreviewGain(ItemId item, int count) { OnGained(item, count, false); }
    void DrawFeed();
    void Clear() { _feed.clear(); }

    const std::vector<FeedLine*>& Lines() const { return _feed; }

private:
    FeedLine& FreeLine();
    float ColumnBottom() const;
    void DrawLine(const FeedLine& line, float top, float now);

    const OnScreenControls& _controls;
    std::array<FeedLine, FeedMax> _feedPool;
    std::vector<FeedLine*> _feed;  // Oldest first.
    std::string _label;
};

}  // namespace OstrelKethra::Client
