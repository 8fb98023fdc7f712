// The interface. It owns one object per screen, and in every pass draws exactly one of them, which thereby has the
// pointer and the keys. A new screen is a HudPart: a member here and a line in the dispatch.
#pragma once

#include <memory>

#include "app/GameScreens.h"
#include "platform/scene/Component.h"
#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class AdminPanel;
class ChatBox;
class ChatOverlay;
class ChatPanel;
class CreditsScreen;
class DeathScreen;
class FirstScreenIcons;
class InventoryScreen;
class ItemPick;
class LayoutEditor;
class LoadingScreen;
class MainMenu;
class MapLayers;
class MapScreen;
class MapView;
class MiniMap;
class AimSearch;
class KeypadScreen;
class KeypadState;
class LookPreview;
class LootStrip;
class RimHighlight;
class SoundMarks;
class OnScreenControls;
class WorldOverlay;
class PauseScreen;
class SettingsScreen;
class SocialScreen;
class TechTreeScreen;
class TechView;
class VehicleHud;
class VoiceTab;

class Hud final : public Component, public HudState, public GameScreens {
public:
    explicit Hud(GameRoot& root);
    ~Hud() override;

    // A seek above 0 starts the roll that many seconds in, already faded in.
    void OpenCredits(bool open, float seek);

    // Pauses, and opens the settings on a tab and a sub-tab of the controls; both are clamped.
    void ShowSettings(int tab, int sub);
    void CloseSettings();
    const std::string& RebindNote() const;

    void StartHudEdit(EditGroupKind group);
    void EndHudEdit(bool backToSettings);

    void OpenMap();
    void ToggleMap();
    void CloseMap();
    void CloseChat();
    void CloseSocial();
    void ResetSocial();
    void OpenTechTree(int tier, int node);
    void CloseTechTree();
    void CloseKeypad();
    // Opens the admin panel on a tab: 0 actions, 1 items, 2 the map.
    void ShowAdminTab(int tab);

    // What the root asks for.
    void OnWorldEntered() override;
    void OnWorldLeft() override;
    void HandleMenuKeys() override;
    bool OwnsInput() const override;
    void LayOutControls() override;
    void UpdateVehicleControls() override;
    bool HudEditing() const override { return EditGroup != EditGroupKind::None; }
    bool AttackHeld() const override;
    bool UseHeld() const override;
    bool LockHeld() const override;
    bool TryUseChoice() override;
    void PushToast(const std::string& text) override;
    void SelectBuildTab(int tab) override;
    void OpenWorkbench(bool research) override;
    void OpenKeypad(int door, KeypadMode mode) override;
    bool KeypadOpen() const override { return Keypad != KeypadMode::None; }
    int KeypadHeldDoor() const override;

    void LateUpdate() override;
    void OnGui() override;

    GameRoot& Root;
    Ui Frame;
    const HudContext Context{Frame, Root, *this};

    // Never null.
    const std::unique_ptr<OnScreenControls> Buttons;
    const std::unique_ptr<VehicleHud> Vehicle;
    const std::unique_ptr<WorldOverlay> Overlay;  // Its toasts are drawn by other screens too.
    // The in-game screens, one member each; what they all share is in HudState.
    const std::unique_ptr<MapView> Map;
    const std::unique_ptr<ChatBox> Chat;
    const std::unique_ptr<VoiceTab> VoiceScreen;
    const std::unique_ptr<SocialScreen> Social;
    const std::unique_ptr<TechView> Tech;

    // The overlay draws it.
    void DrawMiniMap();
    const LootStrip& Strip() const { return *_strip; }
    const LookPreview& Look() const;
    // What the item screens share: the selection, the drag, the item card and the workbench's choices.
    const std::unique_ptr<ItemPick> Items;

private:
    bool SettingsShown() const;
    void Measure();
    void ReadMic();
    void DrawOutsideWorld();
    void DrawInWorld();
    void DrawGameScreen();
    void DrawHud();

    const std::unique_ptr<CreditsScreen> _credits;
    const std::unique_ptr<MainMenu> _menu;
    const std::unique_ptr<LoadingScreen> _loading;
    const std::unique_ptr<DeathScreen> _death;
    const std::unique_ptr<LayoutEditor> _editor;
    const std::unique_ptr<SettingsScreen> _settings;
    const std::unique_ptr<PauseScreen> _pause;
    const std::unique_ptr<KeypadState> _keypadState;
    const std::unique_ptr<KeypadScreen> _keypad;
    const std::unique_ptr<AimSearch> _aim;
    const std::unique_ptr<LootStrip> _strip;
    const std::unique_ptr<RimHighlight> _rim;
    std::unique_ptr<SoundMarks> _marks;  // While in a world.
    const std::unique_ptr<MapLayers> _mapLayers;
    const std::unique_ptr<MapScreen> _mapScreen;
    const std::unique_ptr<MiniMap> _miniMap;
    const std::unique_ptr<ChatPanel> _chatPanel;
    const std::unique_ptr<ChatOverlay> _chatOverlay;
    const std::unique_ptr<TechTreeScreen> _techScreen;
    const std::unique_ptr<AdminPanel> _admin;
    const std::unique_ptr<InventoryScreen> _inventory;
    const std::unique_ptr<FirstScreenIcons> _firstIcons;
    Subscriptions _subscriptions;
};

}  // namespace OstrelKethra::Client
