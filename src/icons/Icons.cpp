#include "icons/Icons.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "base/Log.h"
#include "icons/AheadQueue.h"
#include "icons/AtlasLayout.h"
#include "icons/IconKeys.h"
#include "icons/IconPages.h"
#include "icons/studio/IconStudio.h"
#include "platform/gui/Gui.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "platform/system/Window.h"
#include "settings/Settings.h"

namespace OstrelKethra::Client::Icons {
namespace {

constexpr std::string_view AtlasResource = "Icons/ItemIcons";
constexpr float SecondsBetweenRenders = 0.05f;  // A screen full of new icons fills in without a stall.
// In a window the driver's first use of the studio is several frames' work, and it is readied for the first icon a
// share a frame: at least this, and a fifth of the frame before. Where frames are long anyway (a multisampled tier on a
// software renderer) that is all of it, and the first icon is rendered in the same frame, as late as it was without the
// readying. Headless, the loading readies the driver for the hotbar's icons before the world's first frame.
constexpr double LeastReadyingPerFrame = 0.02;  // Seconds.
constexpr double ReadyingShareOfAFrame = 0.2;
constexpr double LongFrame = 0.25;  // Seconds, of the frame before.
constexpr int MobileSize = 128;
constexpr int DesktopSize = 192;
constexpr int ItemCount = static_cast<int>(ItemId::Count);

class Cache {
public:
    Cache() {
        if (!IgnoreAtlas && !CommandLine::Has("-icons-runtime")) Load();
    }

    Icon Get(std::string_view key) {
        if (const auto known = _map.find(key); known != _map.end()) return known->second;
        if (!_requested.contains(key)) _pending.push_back(*_requested.emplace(key).first);
        return {};
    }

    void RenderAhead(std::span<const std::string> keys) {
        for (const std::string& key : keys) {
            if (Lacks(key)) _ahead.Add(key);
        }
    }

    // An icon that a screen waits for goes first, whole; the icons asked for ahead wait until none is left, and for a
    // frame that is not busy.
    void Pump(bool busy) {
        if (_pending.empty()) {
            if (!busy) StepAhead();
            return;
        }
        if (Time::UnscaledNow() < _nextRender || !ReadiedForRenders()) return;
        const std::string key = std::move(_pending.front());
        _pending.pop_front();
        try {
            if (Render(key)) _nextRender = Time::UnscaledNow() + SecondsBetweenRenders;
        } catch (const std::exception& error) {
            Log::Warning("Icon {}: {}", key, error.what());
        }
    }

    int PendingCount() const { return static_cast<int>(_pending.size()); }
    int AheadCount() const { return _ahead.Count(); }

    bool Rehearse(std::string_view key, RenderPipeline::Rehearsal& rehearsal, double until) {
        return _map.contains(key) || IconStudio::Rehearse(key, RuntimeSize(), rehearsal, until);
    }

private:
    // Where frames are short, the frame that ends the readying leaves the first render to the next, since a share may
    // take longer than asked.
    bool ReadiedForRenders() {
        if (_readiedForRenders || Window::IsHeadless()) return true;
        const FrameTiming& before = Application::LastFrame();
        const double frameSeconds = before.WorkSeconds + before.DriverSeconds;
        const double share = Max(LeastReadyingPerFrame, ReadyingShareOfAFrame * frameSeconds);
        _readiedForRenders = Rehearse(_pending.front(), _firstRender, MonotonicSeconds() + share);
        return _readiedForRenders && frameSeconds >= LongFrame;
    }

    void Load() {
        const TexturePtr atlas = Resources::Load<Texture>(AtlasResource);
        const auto text = Resources::LoadText(AtlasResource);
        const std::optional<AtlasLayout> layout = atlas && text ? ParseLayout(*text) : std::nullopt;
        if (!layout) return;
        _textures.push_back(atlas);
        for (const auto& [key, cell] : layout->Cells) _map[key] = {atlas.get(), layout->UvOf(cell)};
    }

    bool Lacks(const std::string& key) const { return !_map.contains(key) && !_requested.contains(key); }

    bool Render(const std::string& key) {
        const std::optional<IconStudio::Pixels> pixels = IconStudio::Render(key, RuntimeSize());
        if (pixels) Place(key, *pixels);
        return pixels.has_value();
    }

    void StepAhead() {
        std::optional<AheadQueue::Finished> finished = _ahead.Step(RuntimeSize());
        if (!finished) return;
        if (!finished->Error.empty()) Log::Warning("Icon {}: {}", finished->Key, finished->Error);
        if (!finished->Picture) {
            _requested.insert(std::move(finished->Key));
        } else if (!_map.contains(finished->Key)) {
            Place(finished->Key, *finished->Picture);
        }
    }

    void Place(const std::string& key, const IconStudio::Pixels& pixels) {
        if (!_pages) _pages.emplace(RuntimeSize());
        const IconPages::Placed placed = _pages->Add(pixels);
        // The page's CPU copy goes now, before the frame's drawing asks the driver for memory of its own.
        placed.Tex->SendToGpu();
        _map[key] = {placed.Tex, placed.Uv};
    }

    std::map<std::string, Icon, std::less<>> _map;
    std::set<std::string, std::less<>> _requested;  // Queued, rendered or failed: no key is tried twice.
    std::deque<std::string> _pending;
    AheadQueue _ahead{[this](const std::string& key) { return Lacks(key); }};
    std::vector<TexturePtr> _textures;  // The baked atlas.
    std::optional<IconPages> _pages;    // What was rendered here.
    double _nextRender = 0;
    RenderPipeline::Rehearsal _firstRender;
    bool _readiedForRenders = false;
};

std::optional<Cache> cache;

Cache& TheCache() {
    if (!cache) cache.emplace();
    return *cache;
}

// The interface asks every frame, so each key is put together only once.
template <typename... Subject>
Icon GetByKeptKey(std::string& key, Subject... subject) {
    if (key.empty()) key = IconModels::Key(subject...);
    return Get(key);
}

}  // namespace

int RuntimeSize() {
    return Settings::IsMobile() ? MobileSize : DesktopSize;
}

Icon Item(ItemId id) {
    static std::array<std::string, 256> keys;
    return id == ItemId::None ? Icon{} : GetByKeptKey(keys[static_cast<int>(id)], id);
}

Icon Item(ItemId id, bool loaded) {
    static std::array<std::string, 2 * ItemCount> loadedKeys;
    if (id == ItemId::None || id >= ItemId::Count) return {};
    return GetByKeptKey(loadedKeys[2 * static_cast<int>(id) + loaded], id, loaded);
}

Icon Structure(StructureKind kind) {
    static std::array<std::string, 256> keys;
    return kind == StructureKind::None ? Icon{} : GetByKeptKey(keys[static_cast<int>(kind)], kind);
}

Icon Get(std::string_view key) {
    return TheCache().Get(key);
}

void RenderAhead(std::span<const std::string> keys) {
    TheCache().RenderAhead(keys);
}

void Pump(bool busy) {
    if (cache) cache->Pump(busy);
}

bool Rehearse(ItemId id, RenderPipeline::Rehearsal& rehearsal, double until) {
    return id == ItemId::None || TheCache().Rehearse(IconModels::Key(id), rehearsal, until);
}

int PendingCount() {
    return cache ? cache->PendingCount() : 0;
}

int AheadCount() {
    return cache ? cache->AheadCount() : 0;
}

bool Draw(const Rect& rect, const Icon& icon, float alpha) {
    if (icon.Ok() && Gui::IsRepaint()) {
        const float side = Min(rect.Width, rect.Height);
        Gui::DrawTexture(Rect::Centered(rect.Center(), side, side), *icon.Tex,
                         {.Tint = Color::White.WithAlpha(alpha), .Source = icon.Uv});
    }
    return icon.Ok();
}

bool Draw(const Rect& rect, ItemId id, float alpha) {
    return Draw(rect, Item(id), alpha);
}

void Forget() {
    cache.reset();
}

}  // namespace OstrelKethra::Client::Icons
