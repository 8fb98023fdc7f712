/*
 * Takes a GameClient through the life of a connection: hello, welcome, refusal, loss and disposal.
 * ScriptedServer is told what to say or when to hang up, and Run then lets time pass so that the
 * client takes it in. Where the exact bytes matter, a test hands them straight to OnReceive with
 * no network between. The results are read from the client's public State, Error and World.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/SamplePackets.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Shared {
namespace {

// Both requests are made while the client is still connecting, so the one message heard is the
// hello. After Dispose nothing more, not even a farewell, may reach the server.
TEST(Session, NothingButHelloLeavesBeforeTheWelcomeOrAfterDispose) {
    ScriptedServer server;
    server.Client.SendCraft(1);
    server.Client.SendOpenBag(9);
    server.Run(0.2f);
    EXPECT_EQ(server.Client.State, ClientState::Connecting);
    EXPECT_EQ(server.Client.StripBagId, 9);
    EXPECT_EQ(server.Heard().size(), 1u);

    server.Welcome();
    server.Client.Dispose();
    server.Run(0.2f);
    EXPECT_EQ(server.Client.State, ClientState::Idle);
    EXPECT_TRUE(server.Heard().empty());
}

TEST(Session, TheFirstFailureTextStays) {
    ScriptedServer refused;
    refused.Say(ToClient::Rejected{"Сервер полон"});
    // The rejection and the hang-up both come within one Run. The end of the connection must not
    // put its general text over the reason the server gave.
    refused.HangUp();
    refused.Run(0.01f);
    EXPECT_EQ(refused.Client.State, ClientState::Failed);
    EXPECT_EQ(refused.Client.Error, "Сервер полон");

    ScriptedServer closed;
    closed.HangUp();
    closed.Run(0.01f);
    EXPECT_EQ(closed.Client.Error, "Соединение закрыто: сервер отключил вас");

    // Nobody listens on this network, so the attempt itself fails, and that has a text of its own.
    GameClient alone(MemoryNetwork().MakeClient());
    alone.Connect("memory", 0, "token", "");
    alone.Update(0.01f);
    EXPECT_EQ(alone.Error, "Нет связи с сервером");
}

// Counted on the session's clock from the moment the transport connected, whatever the frames take.
TEST(Session, AServerThatNeverWelcomesIsGivenUpOn) {
    constexpr float Frame = 0.25f;
    ScriptedServer silent;
    // Another message is no substitute for the welcome, so the toast must not stop the wait.
    silent.Say(ToClient::Toast{"Скоро"});
    silent.Run(Session::LongestWelcomeWait - 2 * Frame, Frame);
    EXPECT_EQ(silent.Client.State, ClientState::Connecting);
    // The first run stops half a second short of the limit, and these two frames reach it.
    silent.Run(2 * Frame, Frame);
    EXPECT_EQ(silent.Client.State, ClientState::Failed);
    EXPECT_EQ(silent.Client.Error, "Нет связи с сервером");

    ScriptedServer welcoming;
    welcoming.Run(1.0f, Frame);
    welcoming.Welcome();
    // The run goes on past the limit, so the wait must have ended with the welcome.
    welcoming.Run(Session::LongestWelcomeWait + 1.0f, Frame);
    EXPECT_EQ(welcoming.Client.State, ClientState::InWorld);
}

// Blank, or cut before its text ends: the menu still says that the server turned the player away.
TEST(Session, ARejectionThatSaysNothingStillSaysWhy) {
    Testing::LogCapture log;
    const PacketBytes whole = BytesOf(ToClient::Rejected{"Сервер полон"});
    // Besides the two blank texts, one packet keeps its first byte alone and one loses its last
    // three. A Cyrillic letter takes two bytes in UTF-8, so that last cut falls in the middle of a
    // letter.
    for (const PacketBytes& rejection :
         {BytesOf(ToClient::Rejected{""}), BytesOf(ToClient::Rejected{" \n"}),
          PacketBytes(whole.begin(), whole.begin() + 1), PacketBytes(whole.begin(), whole.end() - 3)}) {
        ScriptedServer server;
        server.Client.OnReceive(rejection);
        EXPECT_EQ(server.Client.State, ClientState::Failed);
        EXPECT_EQ(server.Client.Error, "Соединение закрыто: сервер не принял подключение");
    }
}

// The name is looked up while the frames go on, so the failure comes with a later frame.
TEST(Session, AHostThatCannotBeFailsWithItsName) {
    GameClient client;
    client.Connect("no such host", 7777, "token", "");
    // The lookup takes real time, so the loop has to sleep as well as move the session's clock.
    // 5000 rounds of at least 2 ms allow it ten seconds or more.
    for (int frame = 0; frame < 5000 && client.State == ClientState::Connecting; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        client.Update(0.002f);
    }
    EXPECT_EQ(client.State, ClientState::Failed);
    EXPECT_EQ(client.Error, "Не удалось найти сервер: no such host");
}

// A stored name or token is sent as it stands; one longer than a text on the wire can carry could not be written into
// the hello, and the server waited for it until the menu said, ten seconds later, that there was no connection.
TEST(Session, AHelloThatCannotBeWrittenFailsAtOnce) {
    constexpr std::size_t Longest = ByteWriter::LongestString;
    // The limit counts bytes and is inclusive: Longest passes for either text, one byte more
    // fails. When both are too long, the name's error is the one reported.
    const struct {
        std::size_t TokenBytes, NameBytes;
        std::string_view Error;
    } cases[] = {
        {48, Longest, ""},
        {Longest, 16, ""},
        {48, Longest + 1, "Слишком длинное имя игрока"},
        {Longest + 1, 16, "Слишком длинный ключ игрока"},
        {1 << 20, 1 << 20, "Слишком длинное имя игрока"},
    };
    for (const auto& [tokenBytes, nameBytes, error] : cases) {
        const std::string token(tokenBytes, 'k'), name(nameBytes, 'n');
        MemoryNetwork network;
        const auto server = network.Listen();
        GameClient client(network.MakeClient());
        client.Connect("memory", 0, token, name);
        if (!error.empty()) {
            EXPECT_EQ(client.State, ClientState::Failed) << tokenBytes << " " << nameBytes;
            EXPECT_EQ(client.Error, error);
            continue;
        }
        client.Update(0.01f);
        std::vector<ToServer::Hello> hellos;
        struct Listener : TransportListener {
            std::vector<ToServer::Hello>& Hellos;
            explicit Listener(std::vector<ToServer::Hello>& hellos) : Hellos(hellos) {}
            void OnConnected(PeerId) override {}
            void OnDisconnected(PeerId, DisconnectReason) override {}
            void OnReceived(PeerId, Packet packet, Delivery) override {
                ByteReader reader(packet);
                // The first byte is the message type; reading it leaves the reader at the body
                // that Decode expects.
                if (static_cast<C2S>(reader.GetU8()) == C2S::Hello) Hellos.push_back(Decode<ToServer::Hello>(reader));
            }
        } listener(hellos);
        server->Poll(listener);
        EXPECT_EQ(client.State, ClientState::Connecting) << client.Error;
        ASSERT_EQ(hellos.size(), 1u) << tokenBytes << " " << nameBytes;
        EXPECT_TRUE(hellos[0].Token == token && hellos[0].Name == name);
    }
}

TEST(Session, ACallbackMayDisposeTheClient) {
    MemoryNetwork network;
    const auto server = network.Listen();
    GameClient client(network.MakeClient());
    int toasts = 0;
    const Subscription leave = client.Toast.Subscribe([&](const std::string&) {
        ++toasts;
        client.Dispose();
    });
    client.Connect("memory", 0, "token", "");
    // Both toasts are waiting before the single Update, so the second would follow in the same
    // call unless Dispose, run inside the first callback, stops it.
    for (int i = 0; i < 2; ++i) server->Send(1, BytesOf(ToClient::Toast{"A"}), Delivery::Reliable);
    client.Update(0.1f);
    EXPECT_EQ(toasts, 1);
}

TEST(Session, ACutWelcomeFailsTheConnection) {
    Testing::LogCapture log;
    ScriptedServer server;
    server.Client.OnReceive(Packet(SamplePackets().front().Expected).first(60));
    EXPECT_EQ(server.Client.State, ClientState::Failed);
    EXPECT_FALSE(server.Client.Error.empty());
    EXPECT_EQ(server.Client.World, nullptr);
}

TEST(Session, BadPacketsAreCountedChangeNothingAndDoNotFloodTheLog) {
    Testing::LogCapture log;
    ScriptedServer server;
    server.Client.OnReceive({});
    server.Client.OnReceive(FromHex("c8 0102"));
    for (int i = 0; i < 100; ++i) server.Client.OnReceive(FromHex("07 00000040 00000040"));
    EXPECT_EQ(server.Client.Hp, 100.0f);
    // The empty packet adds 0 bytes, the next 3 and the hundred repeats 9 each: 0 + 3 + 900 = 903.
    // The type byte is counted too.
    EXPECT_EQ(server.Client.BytesIn, 903);
    EXPECT_EQ(server.Client.BytesInByType[200], 3);
    EXPECT_EQ(log.Lines.size(), 5u);
}

// Mostly for the sanitizers to judge.
TEST(Session, SurvivesEveryMessageCutAtEveryLength) {
    Testing::LogCapture log;
    const std::vector<SamplePacket> samples = SamplePackets();
    for (const bool welcomed : {false, true}) {
        ScriptedServer server;
        // The first pass skips the welcome, so the messages reach a client without a world; the
        // second pass starts with it.
        for (const SamplePacket& sample : std::span(samples).subspan(welcomed ? 0 : 1)) {
            // The full size is included, so each message comes empty, then cut at each byte, and
            // at last whole.
            for (std::size_t length = 0; length <= sample.Expected.size(); ++length) {
                const PacketBytes cut(sample.Expected.begin(),
                                      sample.Expected.begin() + static_cast<std::ptrdiff_t>(length));
                server.Client.OnReceive(cut);
                server.Client.WaitForWorld();
                server.Client.Update(0.02f);
            }
            ASSERT_TRUE(server.Client.RenderPos().IsFinite());
        }
        EXPECT_EQ(server.Client.World != nullptr, welcomed);
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
