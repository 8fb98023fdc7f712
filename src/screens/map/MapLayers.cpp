/*
 * Paints the layers of both maps straight to the screen, turning world positions into pixels
 * through the MapProj passed in. On the full map DrawPlaces empties `_taken` and lists what it
 * draws, so it has to run before DrawPeople, whose marks and death point place their captions
 * clear of that list. The minimap goes through the same methods but neither reads nor changes
 * `_taken`. DrawPeople also refreshes the bag list that DrawMapLegend reads. Layout figures are in
 * units and become pixels when multiplied by `_ui.U`.
 */
#include "screens/map/MapLayers.h"

#include <array>
#include <cmath>

#include "app/GameRoot.h"
#include "base/Numbers.h"
#include "net/client/GameClient.h"
#include "platform/gui/text/RichText.h"
#include "platform/scene/Time.h"
#include "screens/controls/HudErgo.h"
#include "screens/map/CaptionPlace.h"
#include "screens/widgets/TextFit.h"
#include "settings/Settings.h"
#include "shared/social/MapMarks.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/ruins/Ruin.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

// Metres from the world's centre to each edge of the pictured square. The literal 800 in
// DrawPicture and DrawMiniDisc is twice this value, so the two must change together.
constexpr float HalfWorld = 400.0f;
// Each segment spans about 6.4 degrees; on a disc of radius 95 pixels its straight edge strays
// some 0.15 pixel from the true circle.
constexpr int DiscSegments = 56;
constexpr float BagRefreshSeconds = 1.0f;
constexpr float RuinNamesAbove = 260.0f;    // Units a 100 m cell must span before ruins are named.
constexpr float MarkCaptionWidth = 200.0f;  // Units, at the most.
constexpr std::string_view OwnMarkName = "Ваша метка";

constexpr Color BagCol{0.55f, 0.75f, 1.0f};
constexpr Color GraveCol{0.92f, 0.92f, 0.94f};
constexpr Color GraveLegendCol{0.9f, 0.9f, 0.92f};
constexpr Color MonumentCol{1.0f, 0.86f, 0.55f};
constexpr Color MonumentDisc{0.08f, 0.09f, 0.1f, 0.72f};
constexpr Color RuinCol{0.86f, 0.8f, 0.7f};
constexpr Color GridCol{0.0f, 0.0f, 0.0f, 0.28f};
constexpr Color LegendBox{0.05f, 0.06f, 0.07f, 0.72f};

// Text is a view that owns nothing, so a row needs a string that outlives it; the legend fills it
// from literals.
struct LegendRow {
    MapGlyph Glyph;
    Color Tint;
    std::string_view Text;
};

}  // namespace

// Crops to the part of the world in view, so the texture is not stretched over ground outside it.
// If the area lies wholly past an edge, both clamped sides are equal and nothing is drawn. The two
// corners describe the view just for an unturned projection. The source rectangle counts from the
// south-west: a view from west -400 to east 0 takes X 0 and width 0.5.
void MapLayers::DrawPicture(const MapProj& proj, const Rect& area) const {
    const Texture* picture = _view.Picture();
    if (!picture) return;
    const WorldXZ topLeft = proj.ToWorld(area.Min()), bottomRight = proj.ToWorld(area.Max());
    const float west = Clamp(topLeft.X, -HalfWorld, HalfWorld), north = Clamp(topLeft.Z, -HalfWorld, HalfWorld);
    const float east = Clamp(bottomRight.X, -HalfWorld, HalfWorld);
    const float south = Clamp(bottomRight.Z, -HalfWorld, HalfWorld);
    if (east <= west || north <= south) return;
    const Rect screen = Rect::FromMinMax(proj.ToScreen(west, north), proj.ToScreen(east, south));
    const Rect source{(west + HalfWorld) / 800.0f, (south + HalfWorld) / 800.0f, (east - west) / 800.0f,
                      (north - south) / 800.0f};
    Gui::DrawTexture(screen, *picture, {.Source = source, .Opaque = true});
}

void MapLayers::DrawGrid(const MapProj& proj, const Rect& area) const {
    const float u = _ui.U;
    const Vector2 topLeft = proj.ToScreen(-HalfWorld, HalfWorld), bottomRight = proj.ToScreen(HalfWorld, -HalfWorld);
    const float cell = proj.Ppm * MapGrid::Cell, line = Max(u, 1.0f);
    const Rect widened = area.Grown(2.0f);
    // Runs to Cells inclusive, as closing the last cell takes one line more than there are cells.
    for (int i = 0; i <= MapGrid::Cells; ++i) {
        const float x = topLeft.X + cell * static_cast<float>(i), y = topLeft.Y + cell * static_cast<float>(i);
        // Tested against the widened area, so a line whose middle lies up to 2 pixels outside
        // still shows its inner part.
        if (x >= widened.X && x <= widened.XMax()) {
            const float top = Max(area.Y, topLeft.Y), bottom = Min(area.YMax(), bottomRight.Y);
            Paint::Fill({x - line / 2.0f, top, line, bottom - top}, GridCol);
        }
        if (y >= widened.Y && y <= widened.YMax()) {
            const float left = Max(area.X, topLeft.X), right = Min(area.XMax(), bottomRight.X);
            Paint::Fill({left, y - line / 2.0f, right - left, line}, GridCol);
        }
    }
    // Row 0 is the northernmost, since the boxes are laid out downwards from the world's
    // north-west corner.
    for (int column = 0; column < MapGrid::Cells; ++column) {
        for (int row = 0; row < MapGrid::Cells; ++row) {
            const Rect box{topLeft.X + cell * static_cast<float>(column), topLeft.Y + cell * static_cast<float>(row),
                           cell, cell};
            if (box.X > area.XMax() || box.XMax() < area.X || box.Y > area.YMax() || box.YMax() < area.Y) continue;
            Paint::Shadowed({box.X + 4.0f * u, box.Y + 2.0f * u, 60.0f * u, 20.0f * u}, MapGrid::Label(column, row),
                            _view.GridStyle(), 0.85f);
        }
    }
}

void MapLayers::DrawPlaces(const MapProj& proj, const Rect& clip, bool mini) const {
    const GameClient& client = *_root.Client;
    const float u = _ui.U, a = (mini ? 22.0f : 30.0f) * u;
    // The full map tests the rectangle, the minimap the distance from the disc's centre. With U at
    // 1, a disc 190 wide shows places up to 95 - 8 = 87 pixels out; those beyond are dropped, not
    // pinned to the rim.
    const auto inside = [&](Vector2 point) {
        if (!mini) return clip.Contains(point);
        return Vector2::Distance(point, clip.Center()) <= clip.Width / 2.0f - 8.0f * u;
    };
    if (!mini) _taken.clear();
    for (const MonumentLayout& monument : client.Monuments) {
        const Vector2 at = proj.ToScreen(monument.Place.X, monument.Place.Z);
        if (!inside(at)) continue;
        const Rect disc = Rect::Centered(at, 1.4f * a, 1.4f * a);
        // The corner radius is half the side, which makes the square a circle. On the full map at
        // U = 1 it is 42 across, so its edge is 21 below the point and the name starts at 22.5.
        Paint::Round(disc, MonumentDisc, 0.7f * a);
        const bool showcase = monument.Place.Kind == MonumentKind::Showcase;
        MapIcons::Draw(at, a, showcase ? MapGlyph::Museum : MapGlyph::Warehouse, MonumentCol);
        if (mini) continue;
        constexpr float NameWidest = 160.0f, NameHeight = 22.0f;  // Units.
        const float nameTop = 0.75f * a;                          // Pixels below the point.
        Caption(at, -NameWidest / 2.0f, nameTop / u, NameWidest, NameHeight, monument.Name, _view.LabelStyle(), 1.0f);
        // The name's measured width is entered in `_taken`, not the whole 160-unit box, which
        // leaves the room beside a short name free for captions.
        const float nameWidth = Min(Gui::MeasureText(monument.Name, _view.LabelStyle()).X, NameWidest * u);
        _taken.push_back(disc);
        _taken.push_back({at.X - nameWidth / 2.0f, at.Y + nameTop, nameWidth, NameHeight * u});
    }
    // The sites need no height field, so they are drawn even while there is none; the ruins come
    // from it.
    if (!client.Field) return;
    const bool named = !mini && proj.Ppm * MapGrid::Cell > RuinNamesAbove * u;
    for (const Ruin& ruin : client.Field->Ruins()) {
        const Vector2 at = proj.ToScreen(ruin.X, ruin.Z);
        if (!inside(at)) continue;
        const float size = (mini ? 15.0f : 20.0f) * u;
        MapIcons::Draw(at, size, MapGlyph::Ruin, RuinCol);
        if (!mini) _taken.push_back(Rect::Centered(at, size, size));
        if (named) Caption(at, -90.0f, 12.0f, 180.0f, 20.0f, std::string(ruin.Name()), _view.LabelStyle(), 0.9f);
    }
}

// `at` is in pixels, while the offsets and the size are in units and are scaled here; a caller
// that holds pixels divides by U first, as DrawPlaces does.
void MapLayers::Caption(Vector2 at, float dx, float dy, float width, float height, const std::string& text,
                        const GuiStyle& style, float alpha) const {
    const float u = _ui.U;
    Paint::Shadowed({at.X + dx * u, at.Y + dy * u, width * u, height * u}, text, style, alpha);
}

// Both maps share this list and its timer, so the client is asked at most about once a second
// however often they are drawn. Unscaled time keeps that pace independent of the time scale.
void MapLayers::RefreshBags() {
    const float now = Time::UnscaledNow();
    if (now - _mapBagsAt <= BagRefreshSeconds) return;
    _root.Client->OwnBags(_mapBags);
    _mapBagsAt = now;
}

// Finds where a marker goes and whether it shows. On the minimap, a point beyond the rim is
// hidden, or with `keepOnRim` pulled back along its own direction: with a rim of 86, an offset of
// (172, 0) is scaled by 0.5 to (86, 0).
MapLayers::Placed MapLayers::Place(const MapProj& proj, const Rect& clip, bool mini, float x, float z,
                                   bool keepOnRim) const {
    const Vector2 at = proj.ToScreen(x, z);
    if (!mini) return {clip.Contains(at), at};
    const Vector2 centre = clip.Center();
    const float rim = clip.Width / 2.0f - 9.0f * _ui.U;
    const Vector2 offset = at - centre;
    const float distance = offset.Length();
    if (distance <= rim) return {true, at};
    if (!keepOnRim) return {};
    // Reached near the centre just when the rim is negative, on a disc under 18 units wide; it
    // avoids dividing by almost zero.
    if (distance < 1e-5f) return {true, centre};
    return {true, centre + offset * (rim / distance)};
}

void MapLayers::DrawPeople(const MapProj& proj, const Rect& clip, bool mini, float iconScale) {
    RefreshBags();
    const GameClient& client = *_root.Client;
    const float u = _ui.U, s = u * iconScale;
    const Placed me = Place(proj, clip, mini, client.RenderX, client.RenderZ, true);
    const float arrowSize = 30.0f * s;
    // The player's arrow is drawn last, to lie on top, but its room is reserved here so that
    // captions placed earlier keep off it.
    if (!mini && me.Shown) _taken.push_back(Rect::Centered(me.At, arrowSize, arrowSize));
    for (const Structure* bag : _mapBags) {
        const Placed placed = Place(proj, clip, mini, bag->X, bag->Z, false);
        if (!placed.Shown) continue;
        const float bagSize = 24.0f * s;
        MapIcons::Draw(placed.At, bagSize, MapGlyph::Bag, BagCol);
        if (mini) continue;
        Caption(placed.At, -70.0f, 12.0f, 140.0f, 20.0f, "Спальник", _view.LabelStyle(), 0.9f);
        _taken.push_back(Rect::Centered(placed.At, bagSize, bagSize));
    }
    if (client.HasDeathPoint) {
        const Placed placed = Place(proj, clip, mini, client.DeathX, client.DeathZ, false);
        if (placed.Shown) {
            const float graveSize = 26.0f * s;
            MapIcons::Draw(placed.At, graveSize, MapGlyph::Grave, GraveCol);
            if (!mini) {
                _caption = "Место гибели · ";
                _caption += Dist(client.DeathX, client.DeathZ);
                CaptionClear(placed.At, Rect::Centered(placed.At, graveSize, graveSize), 14.0f, 160.0f, 0.9f);
            }
        }
    }
    DrawMarks(proj, clip, mini, s);
    DrawMates(proj, clip, mini, s);
    if (me.Shown) MapIcons::Draw(me.At, arrowSize, MapGlyph::Arrow, Palette::MeCol, proj.Angle(_root.Controls.Yaw));
}

// Shows the player's own mark and those of teammates; on the minimap, marks out of range are
// pinned to the rim.
void MapLayers::DrawMarks(const MapProj& proj, const Rect& clip, bool mini, float s) const {
    const GameClient& client = *_root.Client;
    for (const auto& [owner, mark] : client.MapMarks) {
        const bool own = owner == client.MyId;
        if (!own && !client.IsTeammate(owner)) continue;
        const Placed placed = Place(proj, clip, mini, mark.X, mark.Z, true);
        if (!placed.Shown) continue;
        const float size = 32.0f * s;
        // Raised by 0.38 of its size so that the low end of the pin, not its middle, is at the
        // mark. At size 32 the icon's box ends 3.84 pixels below the point, just above a caption
        // starting at 4.
        const Vector2 pin = placed.At - Vector2{0.0f, size * 0.38f};
        MapIcons::Draw(pin, size, MapGlyph::Pin, own ? Palette::MeCol : MateColor(owner));
        if (mini) continue;
        // Holds the text that follows the name first, then is overwritten with the fitted whole,
        // which CaptionClear reads.
        _caption = " · ";
        _caption += MapGrid::Label(mark.X, mark.Z);
        _caption += " · ";
        _caption += Dist(mark.X, mark.Z);
        const std::string name = own ? std::string(OwnMarkName) : RichText::Escape(client.MemberName(owner));
        _caption = TextFit::NameFirst(_view.LabelStyle(), "", name, _caption, MarkCaptionWidth * _ui.U).Text;
        const Rect pinIcon = Rect::Centered(pin, size, size);
        CaptionClear(placed.At, pinIcon, 4.0f, MarkCaptionWidth, 0.95f);
        _taken.push_back(pinIcon);
    }
}

// Takes its text from `_caption`, so callers fill that first. Captions placed earlier get first
// choice of room, as each joins `_taken` for the next.
void MapLayers::CaptionClear(Vector2 at, const Rect& icon, float below, float widest, float alpha) const {
    constexpr float Height = 20.0f;
    constexpr float Gap = 4.0f;
    const float u = _ui.U;
    const float width = Min(Gui::MeasureText(_caption, _view.LabelStyle()).X, widest * u);
    const CaptionSpot spot{.At = at, .Icon = icon, .Size = {width, Height * u}, .Below = below * u, .Gap = Gap * u};
    const Rect place = PlaceCaption(spot, _taken);
    Paint::Shadowed(place, _caption, _view.LabelStyle(), alpha);
    _taken.push_back(place);
}

void MapLayers::DrawMates(const MapProj& proj, const Rect& clip, bool mini, float s) const {
    const GameClient& client = *_root.Client;
    if (!client.Team) return;
    for (const GroupMember& member : client.Team->Members) {
        if (member.Id == client.MyId || !member.Online) continue;
        const std::optional<MatePos> position = client.TryMatePosition(member.Id);
        if (!position) continue;
        const Placed placed = Place(proj, clip, mini, position->X, position->Z, true);
        if (!placed.Shown) continue;
        const Color colour = MateColor(member.Id);
        // Death is tested before the heading, so a dead mate gets a dimmed grave even if a heading
        // is known. A living one gets an arrow, or a dot when there is no heading to point along.
        if (position->Dead) {
            MapIcons::Draw(placed.At, 22.0f * s, MapGlyph::Grave, colour.ScaledRgb(0.7f).WithAlpha(1.0f));
        } else if (const std::optional<float> heading = client.TryMateHeading(member.Id)) {
            MapIcons::Draw(placed.At, 26.0f * s, MapGlyph::Arrow, colour, proj.Angle(*heading));
        } else {
            MapIcons::Draw(placed.At, 18.0f * s, MapGlyph::Dot, colour);
        }
        std::string name = client.MemberName(member.Id);
        if (name.empty()) name = member.Name;
        // A long name is cut short rather than run on past its box, over the disc's rim or the names beside it.
        const std::string open = "<color=#" + colour.ToHexRgb() + ">", escaped = RichText::Escape(name);
        const float u = _ui.U;
        if (mini) {
            const GuiStyle& style = _view.MiniNameStyle();
            Caption(placed.At, -60.0f, -26.0f, 120.0f, 16.0f,
                    TextFit::NameFirst(style, open, escaped, "</color>", 120.0f * u).Text, style, 0.9f);
        } else {
            const GuiStyle& style = _view.LabelStyle();
            Caption(placed.At, -90.0f, -36.0f, 180.0f, 20.0f,
                    TextFit::NameFirst(style, open, escaped, "</color>", 180.0f * u).Text, style, 1.0f);
        }
    }
}

std::string MapLayers::Dist(float x, float z) const {
    const GameClient& client = *_root.Client;
    // Rounded before the unit is chosen: 999.6 becomes 1000 and is written in kilometres, where
    // testing the raw value would give "1000 м".
    const float metres = RoundHalfEven(std::hypot(x - client.RenderX, z - client.RenderZ));
    if (metres < 1000.0f) return std::to_string(ToInt(metres)) + " м";
    return FormatLocal(metres / 1000.0f, "0.0") + " км";
}

// The colour follows a mate's place in the member list, not counting the player. With members 4, 7
// and 9 and the player as 7, mate 4 gets colour 0 and mate 9 colour 1. Colours repeat once the
// palette runs out, and a change in the list's order can change them.
Color MapLayers::MateColor(int id) const {
    const GameClient& client = *_root.Client;
    if (!client.Team) return Palette::MateCols[0];
    int before = 0;
    for (const GroupMember& member : client.Team->Members) {
        if (member.Id == id) break;
        if (member.Id != client.MyId) ++before;
    }
    return Palette::MateCols[before % Palette::MateCols.size()];
}

void MapLayers::DrawMapLegend(Vector2 lowerRight) {
    const GameClient& client = *_root.Client;
    // Has room for every row below at once; a new kind of row needs a larger array.
    std::array<LegendRow, 5> rows{};
    int count = 0;
    rows[count++] = {MapGlyph::Arrow, Palette::MeCol, "Вы"};
    if (client.Team && client.Team->Members.size() > 1)
        rows[count++] = {MapGlyph::Arrow, Palette::MateCols[0], "Команда"};
    rows[count++] = {MapGlyph::Pin, Palette::MeCol, "Метка"};
    if (client.HasDeathPoint) rows[count++] = {MapGlyph::Grave, GraveLegendCol, "Место гибели"};
    if (!_mapBags.empty()) rows[count++] = {MapGlyph::Bag, BagCol, "Спальник"};

    // 26 units a row plus 6 above and below: two rows make 64 units, five make 142.
    const float u = _ui.U, width = 170.0f * u, height = (12.0f + 26.0f * static_cast<float>(count)) * u;
    const Rect box{lowerRight.X - width, lowerRight.Y - height, width, height};
    _view.AddMapUi(box);
    if (!Gui::IsRepaint()) return;
    Paint::Round(box, LegendBox, 10.0f * u);
    for (int i = 0; i < count; ++i) {
        const float top = box.Y + (6.0f + 26.0f * static_cast<float>(i)) * u;
        MapIcons::Draw({box.X + 20.0f * u, top + 13.0f * u}, 20.0f * u, rows[i].Glyph, rows[i].Tint);
        Gui::Label({box.X + 38.0f * u, top, width - 44.0f * u, 26.0f * u}, rows[i].Text, _ui.Styles.SmallL);
    }
}

// Places the square by its right edge, so a larger scale grows it to the left and downwards. At U
// = 1 that edge is 18 pixels in from `right` without touch, and 184 + 36 + 10 = 230 in the plain
// touch layout.
Rect MapLayers::MiniMapRect() const {
    const float u = _ui.U;
    const float scale = Clamp(Settings::Hud.MiniMapScale, HudPrefs::MinMiniMap, HudPrefs::MaxMiniMap);
    const float right = _ui.Width - _ui.Right;
    if (!Settings::TouchMode()) {
        const float side = 190.0f * u * scale;
        return {right - 18.0f * u - side, _ui.Top + 48.0f * u, side, side};
    }
    const float side = 150.0f * u * scale;
    if (!HudErgo::On()) {
        return {right - 2.0f * 92.0f * u - 2.0f * 18.0f * u - 10.0f * u - side, _ui.Top + (46.0f + 56.0f + 10.0f) * u,
                side, side};
    }
    const float mid = HudErgo::Mid(u);
    return {right - 18.0f * u - 2.0f * mid - 20.0f * u - side, _ui.Top + 46.0f * u + mid + 10.0f * u, side, side};
}

// Draws a fan of triangles about the projection's centre; `rect` gives just the radius. The
// corners stay put on screen and their texture points come from ToWorld, so a turning view turns
// the picture inside a still disc.
bool MapLayers::DrawMiniDisc(const MapProj& proj, const Rect& rect) const {
    const Texture* picture = _view.Picture();
    if (!picture) return false;
    const Vector2 centre = proj.C;
    const float radius = rect.Width / 2.0f;
    const auto corner = [&](int i) {
        const float angle = 2.0f * Pi * static_cast<float>(i) / DiscSegments;
        const Vector2 at = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
        const WorldXZ world = proj.ToWorld(at);
        return GuiPoint{at, Color::White, {(world.X + HalfWorld) / 800.0f, (world.Z + HalfWorld) / 800.0f}};
    };
    const GuiPoint middle{centre, Color::White, {(proj.Cx + HalfWorld) / 800.0f, (proj.Cz + HalfWorld) / 800.0f}};
    // The last corner, i + 1 = 56, is a full turn and meets corner 0, closing the disc.
    for (int i = 0; i < DiscSegments; ++i) Gui::DrawTriangle({middle, corner(i), corner(i + 1)}, picture);
    return true;
}

}  // namespace OstrelKethra::Client
