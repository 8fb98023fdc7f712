// The root's life: start-up, connecting, entering and leaving a world. Its frame is in GameRootFrame.cpp.
#include "app/GameRoot.h"

#include "app/GameScreens.h"
#include "app/RootAudioScene.h"
#include "app/ServerAddress.h"
#include "audio/GameAudio.h"
#include "avatar/views/ThirdPersonView.h"
#include "base/ByteWriter.h"
#include "base/SecureRandom.h"
#include "base/Utf8.h"
#include "net/client/GameClient.h"
#include "platform/gui/text/RichText.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/system/Application.h"
#include "platform/system/Preferences.h"
#include "settings/ServerList.h"
#include "settings/Settings.h"
#include "vehicles/VehicleView.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr int ShortestToken = 16;
constexpr std::size_t TokenBytes = 24;
// The loading screen's strip moves about a thirty-sixth of its track between two of these. Each picture of the loading
// screen costs a software renderer's fill threads as much as the loading work they would otherwise share, and the main
// thread a wait while it is shown; the frames in between go on with the loading.
constexpr int LoadingPicturesPerSecond = 20;

}  // namespace

GameRoot::GameRoot()
    : Notices(static_cast<PlayState&>(*this)),
      AimTargets(static_cast<PlayState&>(*this)),
      HammerActions(*this, *this, *this),
      UseActions(*this, *this),
      DoorHolds(*this, *this, *this),
      GunActions(*this, *this, *this),
      RangedActions(*this, *this, *this),
      AttackActions(*this, *this, *this, *this, *this, *this),
      MakeClient([] { return std::make_unique<GameClient>(); }) {}

void GameRoot::Awake() {
    ServerList::Load(Preferences::GetString(AddressKey));
    Address = ServerList::Address();
    PlayerName = Preferences::GetString(NameKey);

    _menuCamera = GetNode()->AddComponent<Camera>();
    _menuCamera->Clear = CameraClear::SolidColor;
    _menuCamera->Background = Color::Black;
    _menuCamera->CullingMask = 0;
}

void GameRoot::OnQuit() {
    ShutDownClient();
    _leftWorld.Finish();
    if (Settings::Dirty) Settings::Save();
}

void GameRoot::OnDestroy() {
    ShutDownClient();
    _leftWorld.Finish();
}

std::string GameRoot::LoadToken() {
    std::string token = Preferences::GetString(TokenKey);
    // One too long for the hello was never sent to any server, so no server knows the player by it.
    if (Utf8::Length(token) >= ShortestToken && token.size() <= ByteWriter::LongestString) return token;
    token = SecureRandomHex(TokenBytes);
    Preferences::SetString(TokenKey, token);
    Preferences::FlushSoon();
    return token;
}

// The preferences are written on a thread of their own: making the file last can hold a frame for tens of milliseconds,
// and the loading that follows is measured from here.
void GameRoot::Connect() {
    ServerList::Save();
    Preferences::SetString(AddressKey, Address);
    Preferences::SetString(NameKey, PlayerName);
    Preferences::FlushSoon();
    ShutDownClient();
    _leftWorld.Finish();
    _arrivalDetail.Lower();
    Application::HoldPaintingTo(LoadingPicturesPerSecond);

    MenuMessage = "Подключение к серверу…";
    Client = MakeClient();
    _clientEvents.push_back(Client->WorldReady.Subscribe([this] { OnWorldReady(); }));
    // The server's texts are shown as written: none of their brackets is markup.
    _clientEvents.push_back(
        Client->Toast.Subscribe([this](const std::string& text) { ShowToast(RichText::Escape(text)); }));

    const ServerAddress server = ServerAddress::Parse(Address);
    if (server.PortValid()) {
        Client->Connect(server.Host, server.Port, LoadToken(), PlayerName);
    } else {
        Client->Fail("Не удалось найти сервер: " + server.Host);
    }
}

void GameRoot::Disconnect() {
    ShutDownClient();
    MenuMessage.clear();
}

// The loading screen stays until the world view is built.
void GameRoot::OnWorldReady() {
    LeaveWorld();  // A server may welcome twice.
    Application::HoldPaintingTo(LoadingPicturesPerSecond);
    _arrival.emplace(*Client, _lastingArt, _arrivalDetail.TierSamples());
}

void GameRoot::EnterWorld() {
    View = _arrival->TakeView();
    _arrival.reset();
    _worldShownNext = true;
    Application::ShowThisFrameAtOnce();
    Application::HoldPaintingTo(0);
    View->GetNode()->AddComponent<GameAudio>()->Init(*Client, std::make_unique<RootAudioScene>(*this, View));

    MenuMessage.clear();
    Paused = false;
    ThirdPersonView::On = false;  // A world always starts in first person.
    Controls.ReleaseAll();
    Controls.CrouchToggled = false;
    _lastHp = Client->Hp;
    Screens->OnWorldEntered();
    View->Vehicles()->Controls = &Controls;
    // This frame's input came before the world did: without a layout now, its first frame would draw no hotbar.
    Screens->LayOutControls();
    Controls.ApplyLayout();
}

// Everything that points into the world goes at once, while the client and its world are still there.
void GameRoot::LeaveWorld() {
    _arrival.reset();
    if (View) {
        Screens->OnWorldLeft();
        _leftWorld.Leave(*View->GetNode());
        View = {};
    }
    ClearAim();
    ForgetHolds();
    Controls.ClearButtons();
    _sentSlot = -1;
}

void GameRoot::ShutDownClient() {
    LeaveWorld();
    _arrivalDetail.Restore();
    Application::HoldPaintingTo(0);
    _clientEvents.clear();
    if (Client) Client->Dispose();
    _leftWorld.LetGo(std::move(Client));

    SetBuildKind(StructureKind::None);
    InventoryOpen = Paused = AimHeld = false;
    Controls.CrouchToggled = false;
    SetCursorLocked(false);
}

void GameRoot::SetCursorLocked(bool locked) {
    if (locked == _wasLocked) return;
    _wasLocked = locked;
    if (locked) _lockedAt = Time::UnscaledNow();
    Input::SetCursorLocked(locked);
}

}  // namespace OstrelKethra::Client
