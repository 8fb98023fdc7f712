// The cases of the layout sweep that the screens' own sizes cannot fit, each with the worst spill measured there, in
// pixels (in words for a cut word), on a desktop, on a touch screen or on both. A case gets worse, or better by more
// than the sweep's tolerance, and the sweep fails: an entry comes down as its spill is mended.
#pragma once

#include <algorithm>
#include <string_view>

namespace OstrelKethra::Client {

struct WindowSize {
    int Width = 0, Height = 0;
};

// The smallest window of every shape has a short side of 180 px, and the largest a long side of 8192, the most a
// window may be.
constexpr int SmallestSide = 180;
constexpr int LargestSide = 8192;

inline bool Smallest(WindowSize size) {
    return std::min(size.Width, size.Height) == SmallestSide;
}

inline bool Largest(WindowSize size) {
    return std::max(size.Width, size.Height) == LargestSide;
}

// A desktop window from square to 5:4, between the two.
inline bool NearSquare(WindowSize size) {
    return !Smallest(size) && !Largest(size) && size.Width >= size.Height && size.Width * 4 <= size.Height * 5;
}

// What each measure spilled at the worst; below 0, the measure is held to the sweep's tolerance.
struct Spill {
    float Off = -1.0f, Wide = -1.0f, Wrap = -1.0f, Tall = -1.0f;
    int Cut = 0;
    float Past = -1.0f;  // Past the frame of the panel that holds it.
};

// Which sweeps an entry was measured on: a desktop's mouse and keys or a touch screen's, which lay some screens out
// apart.
enum class Input { Either, Desktop, Touch };

struct ListedSpill {
    std::string_view View;
    bool (*Applies)(WindowSize);
    Spill Worst;
    Input On = Input::Either;
};

inline constexpr ListedSpill ListedSpills[] = {
    // A font is u times its size and never below 8 px, and in the smallest windows u is a quarter: most texts stand
    // larger than the line their boxes were given in u. A one-line label stands taller, and a word of it wider, than
    // its box; a note takes more lines than its box holds.
    {"hud", Smallest, {.Wide = 4, .Tall = 6}, Input::Desktop},
    {"hud", Smallest, {.Wide = 4, .Tall = 4}, Input::Touch},
    {"touch_hud", Smallest, {.Wide = 4, .Tall = 6}, Input::Desktop},
    {"touch_hud", Smallest, {.Wide = 4, .Tall = 4}, Input::Touch},
    {"vehicle_hud", Smallest, {.Wide = 4, .Tall = 6}, Input::Desktop},
    {"vehicle_hud", Smallest, {.Wide = 4, .Tall = 3}, Input::Touch},
    {"hud_editor", Smallest, {.Wide = 4, .Tall = 6}, Input::Desktop},
    {"hud_editor", Smallest, {.Wide = 4, .Tall = 4}, Input::Touch},
    {"grave", Smallest, {.Wide = 4}},
    {"admin_actions", Smallest, {.Cut = 1}, Input::Touch},
    {"admin_items", Smallest, {.Tall = 2}, Input::Desktop},
    {"admin_items", Smallest, {.Tall = 1}, Input::Touch},
    {"settings_keys", Smallest, {.Tall = 1}, Input::Desktop},
    {"settings_keys", Smallest, {.Tall = 2}, Input::Touch},
    {"settings_looking", Smallest, {.Tall = 2}},
    {"settings_movement", Smallest, {.Tall = 2}},
    {"settings_shooting", Smallest, {.Tall = 2}},
    {"settings_sound", Smallest, {.Tall = 2}},
    {"settings_video", Smallest, {.Tall = 2}},
    {"social_team", Smallest, {.Tall = 2}},
    {"social_clan", Smallest, {.Tall = 2}, Input::Desktop},
    {"social_clan", Smallest, {.Wide = 6, .Tall = 2}, Input::Touch},
    {"social_voice", Smallest, {.Wrap = 13, .Tall = 13}, Input::Desktop},
    {"social_voice", Smallest, {.Wrap = 22, .Tall = 22}, Input::Touch},
    // So too the character panel beside every item window, and under the item card: the label over the held item
    // stands in a box 18u high, 4.5 px, and the slot hint and the item's text below it run on past their boxes.
    {"item_card", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"item_card", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    {"inventory", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"inventory", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    {"crafting", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"crafting", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    {"research", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"research", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    {"box", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"box", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    {"cupboard", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"cupboard", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    {"supply_crate", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"supply_crate", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    // Measured; the cause of what runs off the smallest windows here is not traced yet.
    {"credits", Smallest, {.Off = 7, .Wrap = 21, .Tall = 21}, Input::Desktop},
    {"credits", Smallest, {.Wrap = 12, .Tall = 12}, Input::Touch},
    {"build_picker", Smallest, {.Off = 46, .Wide = 4, .Wrap = 12, .Tall = 12}, Input::Desktop},
    {"build_picker", Smallest, {.Wide = 4, .Tall = 5}, Input::Touch},
    {"furnace", Smallest, {.Wide = 7, .Wrap = 38, .Cut = 2, .Past = 3}, Input::Desktop},
    {"furnace", Smallest, {.Wide = 7, .Wrap = 48, .Cut = 2, .Past = 3}, Input::Touch},
    {"turret", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"turret", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    {"vehicle_tank", Smallest, {.Wrap = 38, .Cut = 1}, Input::Desktop},
    {"vehicle_tank", Smallest, {.Wrap = 48, .Cut = 1}, Input::Touch},
    {"settings_hud", Smallest, {.Tall = 4}},
    // The tech tree's tier tabs share what the bar leaves between the title and the scrap counter; in a square window
    // a locked tab's padlock takes all of its width, and the label beside it is cut to a "…" wider than its box.
    {"tech", NearSquare, {.Wide = 6}, Input::Desktop},
    {"tech", Largest, {.Wide = 42}},
    // A tier is framed at zoom 0.4 at the least, and the card right of the canvas is at least 300u wide. From 5:4 to
    // square the second and third tiers' pages, seven columns wide, are then wider than the canvas, and the names under
    // their outer columns stand past the window's left edge and under the card; the first tier's page, six columns
    // wide, is too at square, where its outermost columns lie wholly past the edges and are not drawn. In the smallest
    // windows the third tier's root also wears its "III" in a badge narrower than the font's 8 px.
    {"tech_tier2", NearSquare, {.Off = 54, .Wide = 6}, Input::Desktop},
    {"tech_tier3", NearSquare, {.Off = 39, .Wide = 6}, Input::Desktop},
    {"tech_tier2", Largest, {.Off = 368, .Wide = 42}},
    {"tech_tier3", Largest, {.Off = 259, .Wide = 42}},
    {"tech_tier2", Smallest, {.Off = 8}},
    {"tech_tier3", Smallest, {.Off = 7, .Wide = 3}},
    // On touch, in the stacked panel of the largest windows near square, the cupboard's status, slots, upkeep and help
    // leave less room above the panel's foot than its buttons' row, which then stands at the list's top, over its
    // title, and past the panel's foot.
    {"cupboard", Largest, {.Past = 18}, Input::Touch},
    // Measured; not traced yet.
    {"touch_hud", Largest, {.Tall = 4}},
    {"hud", Largest, {.Tall = 4}, Input::Touch},
    {"hud_editor", Largest, {.Tall = 4}, Input::Touch},
    {"build_picker", Largest, {.Tall = 4}, Input::Touch},
};

}  // namespace OstrelKethra::Client
