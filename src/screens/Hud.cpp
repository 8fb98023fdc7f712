/*
 * Owns the screens and panels of the interface and picks which of them to draw. OnWorldEntered and
 * OnWorldLeft bracket a stay in a world: the first builds the buttons and sound marks for the
 * current client, the second resets them. In between, LayOutControls places the controls,
 * LateUpdate advances what moves, and OnGui draws by a fixed priority, from death and pause down
 * to the plain HUD. Much of the rest passes calls on, so that callers need not know the separate
 * screens.
 */
#include "screens/Hud.h"

#include "app/GameRoot.h"
#include "audio/GameAudio.h"
#include "audio/voice/VoiceChat.h"
#include "icons/Icons.h"
#include "net/client/GameClient.h"
#include "platform/scene/Time.h"
#include "screens/MenuKeys.h"
#include "screens/admin/AdminPanel.h"
#include "screens/controls/LayoutEditor.h"
#include "screens/controls/OnScreenControls.h"
#include "screens/items/FirstScreenIcons.h"
#include "screens/items/InventoryScreen.h"
#include "screens/items/ItemPick.h"
#include "screens/map/MapScreen.h"
#include "screens/map/MiniMap.h"
#include "screens/menus/CreditsScreen.h"
#include "screens/menus/DeathScreen.h"
#include "screens/menus/LoadingScreen.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/PauseScreen.h"
#include "screens/overlay/AimSearch.h"
#include "screens/overlay/KeypadScreen.h"
#include "screens/overlay/KeypadState.h"
#include "screens/overlay/LootStrip.h"
#include "screens/overlay/RimHighlight.h"
#include "screens/overlay/SoundMarks.h"
#include "screens/overlay/WorldOverlay.h"
#include "screens/settings/SettingsScreen.h"
#include "screens/social/ChatOverlay.h"
#include "screens/social/ChatPanel.h"
#include "screens/social/SocialScreen.h"
#include "screens/tech/TechTreeScreen.h"
#include "screens/vehicle/VehicleHud.h"
#include "settings/ScriptHooks.h"

namespace OstrelKethra::Client {

// Many parts take references to earlier ones, such as Social to VoiceScreen. Members are
// initialised in the order the class declares them, not in the order of this list, so a part must
// be declared after those it dereferences here.
Hud::Hud(GameRoot& root)
    : Root(root),
      Buttons(std::make_unique<OnScreenControls>(Context)),
      Vehicle(std::make_unique<VehicleHud>(Context)),
      Overlay(std::make_unique<WorldOverlay>(Context, *Buttons)),
      Map(std::make_unique<MapView>(Context)),
      Chat(std::make_unique<ChatBox>(Context)),
      VoiceScreen(std::make_unique<VoiceTab>(Context)),
      Social(std::make_unique<SocialScreen>(Context, *VoiceScreen)),
      Tech(std::make_unique<TechView>(Context)),
      Items(std::make_unique<ItemPick>(Context)),
      _credits(std::make_unique<CreditsScreen>(Context)),
      _menu(std::make_unique<MainMenu>(Context, *_credits)),
      _loading(std::make_unique<LoadingScreen>(Context)),
      _death(std::make_unique<DeathScreen>(Context)),
      _editor(std::make_unique<LayoutEditor>(Context)),
      _settings(std::make_unique<SettingsScreen>(Context, *_editor, Buttons->Painter, [this] { Social->ShowTab(2); })),
      _pause(std::make_unique<PauseScreen>(Context, *_settings)),
      _keypadState(std::make_unique<KeypadState>(Root, *this)),
      _keypad(std::make_unique<KeypadScreen>(Context, *_keypadState)),
      _aim(std::make_unique<AimSearch>(Context, *Vehicle)),
      _strip(std::make_unique<LootStrip>(Context)),
      _rim(std::make_unique<RimHighlight>(Context)),
      _mapLayers(std::make_unique<MapLayers>(Context, *Map)),
      _mapScreen(std::make_unique<MapScreen>(Context, *Map, *_mapLayers)),
      _miniMap(std::make_unique<MiniMap>(Context, *Map, *_mapLayers)),
      _chatPanel(std::make_unique<ChatPanel>(Context, *Chat)),
      _chatOverlay(std::make_unique<ChatOverlay>(Context, *Chat, *VoiceScreen)),
      _techScreen(std::make_unique<TechTreeScreen>(Context, *Tech, *Items, Overlay->Toasts)),
      _admin(std::make_unique<AdminPanel>(Context, Overlay->Toasts)),
      _inventory(std::make_unique<InventoryScreen>(Context, *Items, Overlay->Toasts, Overlay->Chips)),
      _firstIcons(std::make_unique<FirstScreenIcons>()) {
    _subscriptions.push_back(Frame.Clicked.Subscribe(&GameAudio::Click));
    HudState::OpenTechTree = [this](int tier, int node) { OpenTechTree(tier, node); };
}

// Defined here, where the headers of the screens are included, as unique_ptr needs whole types to
// delete them.
Hud::~Hud() = default;

// Root.Client must be set by now, since the sound marks are bound to it.
void Hud::OnWorldEntered() {
    // Built anew at every entry, because OnWorldLeft resets the buttons.
    Buttons->BuildButtons({.OpenInventory =
                               [this] {
                                   Root.InventoryOpen = true;
                                   Items->ClearSelection();
                               },
                           .ToggleMap = [this] { ToggleMap(); },
                           .OpenChatPanel =
                               [this] {
                                   ChatPanelOpen = true;
                                   Chat->Scroll = 0;
                               },
                           .CycleTalkChannel = [this] { VoiceScreen->CycleTalkChannel(); }});
    Overlay->OnWorldEntered();
    _keypadState->WatchDoorLocks(Root.Client.get());
    Map->PrepareMap();
    _firstIcons->OnWorldEntered();
    Vehicle->BuildButtons();
    _strip->BuildButtons();
    _marks = std::make_unique<SoundMarks>(Context, *Root.Client);
    // The audio gets a plain pointer, while the marks stay owned here; OnWorldLeft has to take it
    // back.
    if (GameAudio::I) GameAudio::I->Marks = _marks.get();
}

void Hud::OnWorldLeft() {
    ResetSocial();
    Map->Forget();
    _techScreen->Reset();
    _admin->Reset();
    CloseKeypad();
    Target = {};
    Overlay->OnWorldLeft();
    _keypadState->WatchDoorLocks(nullptr);
    Items->Reset();
    _inventory->Reset();
    Buttons->Reset();
    Vehicle->Reset();
    _strip->Reset();
    // Must come before the reset below, or the audio would point at destroyed marks. The
    // comparison leaves alone marks that are not this Hud's.
    if (GameAudio::I && GameAudio::I->Marks == _marks.get()) GameAudio::I->Marks = nullptr;
    _marks.reset();
}

void Hud::Measure() {
    Frame.Measure();
    Root.Controls.UiScale = Frame.U;
}

void Hud::HandleMenuKeys() {
    MenuKeys::Handle(*this, !SettingsShown());
}

// Follows the order of DrawInWorld, where the death screen hides the pause and its settings: open
// settings do not count as shown while the player is dead.
bool Hud::SettingsShown() const {
    return Root.Paused && SettingsOpen && !Root.Client->Dead && !PreviewDeath;
}

bool Hud::OwnsInput() const {
    return _strip->WantsCursor() || KeypadOpen() || SocialModal() || Vehicle->RepairOpen() || MapOpen;
}

// Needs a client, which is asked about the vehicle without a check. The frame is measured first,
// so that the layouts work with its current size.
void Hud::LayOutControls() {
    Measure();
    Buttons->UpdateLayout();
    // Read after the buttons' layout has been updated, and passed on every time, so letting go of
    // the button reaches the voice chat too.
    if (Voice) Voice->ButtonHeld = Buttons->MicHeld();
    Vehicle->Layout();
    if (!Root.Client->InVehicle()) _strip->Layout();
}

void Hud::UpdateVehicleControls() {
    Vehicle->Update();
}

const LookPreview& Hud::Look() const {
    return _inventory->Look();
}

void Hud::LateUpdate() {
    UnreadChat = Chat->UnreadChat();
    ReadMic();
    Icons::Pump(Root.Client && Root.Client->Backlogged());  // A flood's frames are long enough without a shot.
    // Capped, so that a long frame does not make animations jump: one of 0.5 s counts as 0.1.
    // Unscaled time keeps them independent of the game's time scale.
    const float dt = Min(Time::UnscaledDeltaTime(), 0.1f);
    _inventory->Look().TickPreview(dt);
    if (Root.InGame()) {
        _firstIcons->Step(Root.Client->Inv);
        _strip->Step();
        if (_marks) _marks->Step();
        Overlay->LateStep(dt);
        _aim->Update();
        _rim->DrawRim(dt);
    } else {
        // Out of the world nothing can be aimed at, so the last target must not linger.
        Target = {};
    }
}

// Copies the voice chat's state into Mic, so that readers of Mic need not ask whether there is a
// voice chat; without one it is reset to its defaults.
void Hud::ReadMic() {
    if (!Voice) {
        Mic = {};
        return;
    }
    Mic.On = Voice->MicOn();
    Mic.Transmitting = Voice->Transmitting();
    Mic.Level = Voice->MicLevel();
    // Assigned only on a change, so the same error is not copied again every frame.
    if (Mic.Error != Voice->MicError()) Mic.Error = Voice->MicError();
}

void Hud::OnGui() {
    if (Root.InGame()) Map->PrepareMap();  // Takes the island's picture once its bake is done, shown or not.
    // Comes after PrepareMap, so a hidden HUD does not hold up the map's picture.
    if (Script.HideHud) return;
    Measure();
    GuiEvent& event = Gui::Current();
    // A press that already went to an on-screen button is used up before the screens are drawn, or
    // one click would act on both.
    if (event.RawType == GuiEventType::MouseDown && Root.Controls.ButtonPressedThisFrame()) event.Use();
    if (Root.InGame()) {
        DrawInWorld();
    } else if (!Script.PoseEditorOpen) {
        DrawOutsideWorld();
    }
    // Called in every state, the menus included. The marks exist only between entering and leaving
    // a world.
    Vehicle->Draw();
    _strip->Draw();
    if (_marks) _marks->Draw();
}

// A client that exists while the root is not yet in the game means that an entry is under way, so
// loading goes before the menu and the credits.
void Hud::DrawOutsideWorld() {
    if (Root.Client) {
        _loading->Draw();
    } else if (CreditsOpen) {
        _credits->Draw();
    } else {
        _menu->Draw();
    }
}

void Hud::DrawInWorld() {
    if (Root.Client->Dead || PreviewDeath) return _death->Draw();
    if (Root.Paused) {
        // Pausing ends an edit of the layout without going back to the settings.
        if (HudEditing()) EndHudEdit(false);
        return SettingsOpen ? _settings->Draw() : _pause->Draw();
    }
    // Reached only when not paused: settings left open as the pause ended are closed here.
    if (SettingsOpen) CloseSettings();
    if (HudEditing()) {
        // The HUD under the editor is drawn on repaint only, while the panel gets every event.
        if (Gui::IsRepaint()) DrawHud();
        return _editor->DrawEditPanel();
    }
    DrawGameScreen();
}

// The first open screen in this order is drawn alone; one further down keeps its open flag and
// shows up once those above it close. With both the map and the admin panel open, only the map is
// seen.
void Hud::DrawGameScreen() {
    if (MapOpen) return _mapScreen->DrawMap();
    if (Root.AdminOpen) return _admin->Draw();
    if (KeypadOpen()) return _keypad->DrawKeypad();
    if (SocialOpen) return Social->Draw();
    if (ChatPanelOpen) return _chatPanel->Draw();
    if (TechTreeOpen) {
        // The tech tree lives on top of the inventory. Once that closes or a container opens, the
        // tree is closed and the same pass goes on to what lies below.
        if (Root.InventoryOpen && !Root.Client->OpenContainer) return _techScreen->DrawTechTree();
        CloseTechTree();
    }
    if (Root.InventoryShown()) return _inventory->Draw();

    _chatOverlay->Draw();
    // The chat overlay above gets every event; the HUD is drawn on repaint alone.
    if (Gui::IsRepaint()) DrawHud();
}

void Hud::DrawHud() {
    // The mini map is handed over as a callback, so the overlay decides at which point of its own
    // drawing it appears.
    Overlay->DrawHud([this] { DrawMiniMap(); });
}

bool Hud::AttackHeld() const {
    return Buttons->AttackHeld();
}

bool Hud::UseHeld() const {
    return Buttons->UseHeld();
}

bool Hud::LockHeld() const {
    return Buttons->LockHeld();
}

// Only the source named by UseChoice is tried, with no falling back to another; false also means
// that none was chosen.
bool Hud::TryUseChoice() {
    switch (UseChoice) {
        case UseSource::Strip: return _strip->TakeAllKey();
        case UseSource::Vehicle: return Vehicle->EDown(false);
        case UseSource::VehicleCrate: return Vehicle->EDown(true);
        default: return false;
    }
}

void Hud::SelectBuildTab(int tab) {
    Buttons->Picker.SelectBuildTab(tab);
}

void Hud::OpenCredits(bool open, float seek) {
    _credits->Open(seek);
    CreditsOpen = open;
}

void Hud::ShowSettings(int tab, int sub) {
    _settings->Show(tab, sub);
}

void Hud::CloseSettings() {
    _settings->Close();
}

const std::string& Hud::RebindNote() const {
    return _settings->RebindNote();
}

void Hud::StartHudEdit(EditGroupKind group) {
    _editor->Start(group);
}

void Hud::EndHudEdit(bool backToSettings) {
    _editor->End(backToSettings);
}

void Hud::PushToast(const std::string& text) {
    Overlay->Toasts.PushToast(text);
}

void Hud::OpenWorkbench(bool research) {
    Items->OpenWorkbench(research);
}

void Hud::OpenMap() {
    Map->Open();
}

void Hud::ToggleMap() {
    Map->Toggle();
}

void Hud::CloseMap() {
    Map->Close();
}

void Hud::DrawMiniMap() {
    _miniMap->Draw();
}

void Hud::CloseChat() {
    Chat->CloseChat();
}

void Hud::CloseSocial() {
    Social->Close();
}

// The voice tab saves its changes as the screen closes; one taken away by a death or by leaving the world saves them
// here, or they would be lost with the game.
void Hud::ResetSocial() {
    Chat->Reset();
    SocialOpen = SocialTextFocus = false;
    VoiceScreen->SaveIfChanged();
    TagSights.Forget();
    // A talk button held at this moment would otherwise stay held until LayOutControls runs again.
    if (Voice) {
        Voice->ButtonHeld = false;
        Voice->KeysBlocked = false;
    }
}

void Hud::OpenTechTree(int tier, int node) {
    Tech->Open(tier, node);
}

void Hud::CloseTechTree() {
    Tech->Close();
}

void Hud::OpenKeypad(int door, KeypadMode mode) {
    _keypadState->OpenKeypad(door, mode);
}

void Hud::CloseKeypad() {
    _keypadState->CloseKeypad();
}

// Sets the open flag as well, but DrawGameScreen still puts an open map before the panel.
void Hud::ShowAdminTab(int tab) {
    Root.AdminOpen = true;
    _admin->ShowTab(tab);
}

// 0 stands for no door, so callers can tell that no keypad hold is going on.
int Hud::KeypadHeldDoor() const {
    return _keypadState->KeypadHoldHeld() ? _keypadState->Door() : 0;
}

}  // namespace OstrelKethra::Client
