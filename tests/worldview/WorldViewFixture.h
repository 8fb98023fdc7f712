// A world view on a client whose server says only what the test makes it say.
#pragma once

#include <chrono>
#include <functional>

#include "content/Content.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/world/building/StructureTable.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {

class WorldViewFixture : public Testing::SceneTest {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    void SetUp() override {
        RegisterContent();
        Server.Welcome(Greeting);
        DeckY = Server.Client.RenderY + 1.0f;
        View = Node::Create("World")->AddComponent<WorldView>();
        View->Init(Server.Client);
        Run(FrameSeconds);
    }

    // The last frame is left open, with its immediate draws.
    void Run(float seconds) {
        for (int frames = RoundToInt(seconds / FrameSeconds); frames > 0; --frames) {
            Testing::StepFrame(FrameSeconds);
            Server.Client.Update(FrameSeconds);
            View->Render(FrameSeconds, ItemId::None, 0, false);
        }
    }

    // Runs frames until `done` holds, for at most `limitSeconds` of real time: what the worker pool makes arrives when
    // the pool gets to it, however many frames that takes on a busy machine.
    bool RunUntil(const std::function<bool()>& done, float limitSeconds = 30.0f) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<float>(limitSeconds);
        while (!done() && std::chrono::steady_clock::now() < giveUp) Run(FrameSeconds);
        return done();
    }

    // Both return the new structure's id.
    int Add(ToClient::StructureRecord record) {
        if (record.Id == 0) record.Id = ++_lastId;
        record.Hp = 100.0f;
        Server.Say(ToClient::StructureAdd{record});
        return record.Id;
    }

    int Add(StructureKind kind, GridCell cell, BuildGrade grade = BuildGrade::Wood, int edge = 0, int level = 0) {
        return Add(Record(kind, cell, grade, edge, level));
    }

    // A wall, or what sits in one, stands on the cell's low side; anything else in its middle.
    ToClient::StructureRecord Record(StructureKind kind, GridCell cell, BuildGrade grade = BuildGrade::Wood,
                                     int edge = 0, int level = 0) const {
        PlanVec at = cell.Centre();
        if (StructureDefs::IsWallLike(kind) || StructureDefs::InOpening(kind))
            (edge == Build::EdgeAlongX ? at.Z : at.X) -= Build::HalfCell;
        return {.Kind = kind,
                .Cx = cell.X,
                .Cz = cell.Z,
                .Edge = static_cast<std::uint8_t>(edge),
                .Level = static_cast<std::uint8_t>(level),
                .Grade = grade,
                .Pos{at.X, DeckY + static_cast<float>(level) * Build::WallHeight, at.Z}};
    }

    template <typename Edit>
    void Change(int id, Edit edit) {
        auto update = ToClient::StructureUpdate::Of(*Server.Client.FindStructure(id), 0.0f);
        edit(update);
        Server.Say(update);
    }
    void SetOpen(int id, bool open) {
        Change(id, [open](auto& update) { update.Open = open; });
    }
    void Remove(int id) { Server.Say(ToClient::StructureRemove{id}); }

    Node& Object(int id) const { return *View->StructureObject(id); }
    Renderer& Body(int id) const { return *Object(id).GetComponent<Renderer>(); }
    // Among the world's own children.
    int CountActive(std::string_view name) const {
        return static_cast<int>(std::ranges::count_if(
            View->GetNode()->Children(), [&](const Node* node) { return node->Name() == name && node->ActiveSelf(); }));
    }

    void LookFrom(Vector3 eye, Vector3 target) {
        View->CameraOverride = true;
        View->CameraPos = eye;
        View->CameraRot = Quaternion::LookRotation(target - eye);
        Run(FrameSeconds);
    }

    ToClient::Welcome Greeting{.DayTime = 0.5f};  // What the server says first; a fixture may add to it.
    ScriptedServer Server;
    WorldView* View = nullptr;
    float DeckY = 0.0f;

private:
    int _lastId = 0;
};

}  // namespace OstrelKethra::Client
