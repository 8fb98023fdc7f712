/*
 * Drives frames by hand with Scene::Step and compares what ran with what should have. Small
 * components and coroutines append words to a shared string, or count their calls, as the scene
 * reaches them, so that both the order and the absence of a call can be read off. Failures thrown
 * on purpose must end up as lines in a LogCapture while the frame goes on.
 */
#include "platform/render/RenderStats.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Platform {
namespace {

class Frames : public Testing::SceneTest {
protected:
    // The scene is cleared while Trace still exists, because destroying a Tracer appends to it
    // through a reference; the members go after this body.
    ~Frames() override { Scene::Clear(); }

    std::string TakeTrace() { return std::exchange(Trace, {}); }

    std::string Trace;
    Handle<Node> Host = Node::Create("Host");
};

// Its hooks are private, which must not hide them from the scene.
class Tracer : public Component {
public:
    explicit Tracer(std::string& trace) : _trace(trace) {}

private:
    void Awake() override { _trace += "awake "; }
    void OnEnable() override { _trace += "enable "; }
    void Start() override { _trace += "start "; }
    void Update() override { _trace += "update "; }
    void Animate() override { _trace += "animate "; }
    void LateUpdate() override { _trace += "late "; }
    void OnDisable() override { _trace += "disable "; }
    void OnDestroy() override { _trace += "destroy "; }

    std::string& _trace;
};

// Lower orders run first, and equal ones in the order they were added.
struct LateCall : Component {
    LateCall(int order, std::function<void()> action) : Order(order), Action(std::move(action)) {}

    int UpdateOrder() const override { return Order; }
    void LateUpdate() override { Action(); }

    int Order;
    std::function<void()> Action;
};

// Moves a child node of its own on the pool; its late update checks that it did so this frame, after its start.
struct ConcurrentMover : Component {
    explicit ConcurrentMover(bool fail) : Fails(fail) {}

    void Start() override { Child = Node::Create("Child", GetNode()); }
    void ConcurrentLateUpdate() override {
        if (Fails) throw std::runtime_error("broken");
        ++Moves;
        // In the test the parent stands at 10 times the frame number and the child climbs 1 a
        // frame, so the world height read next is 11, 22, then 33. A parent's place left over from
        // the last frame would give less.
        Child->SetLocalPosition(Child->LocalPosition() + Vector3::Up);
        Seen = Child->Position().Y;
    }
    void LateUpdate() override { MovesSeenLate.push_back(Moves); }

    bool Fails;
    Node* Child = nullptr;
    int Moves = 0;
    float Seen = 0.0f;
    std::vector<int> MovesSeenLate;
};

// The routine keeps a reference to the trace across its wait, so the string must outlive it.
Routine Inner(std::string& trace, bool fail) {
    co_await WaitSeconds(0.25f);
    trace += "waited ";
    if (fail) throw std::runtime_error("broken");
}

// Nothing here catches what Inner throws, so it passes through the co_await, ends this routine too
// and leaves out the last word.
Routine Outer(std::string& trace, bool fail) {
    trace += "begun ";
    co_await WaitFrames(0);
    co_await EndOfFrame();
    trace += "drawn ";
    co_await Inner(trace, fail);
    trace += "done ";
}

Routine DestroyOwnHost(Node* host, std::string& trace) {
    co_await NextFrame();
    // From here on host dangles and must not be used; the running routine still gets as far as its
    // next wait.
    host->DestroyNow();
    trace += "survived ";
    co_await NextFrame();
    trace += "resumed ";
}

TEST_F(Frames, HooksRunInLifecycleOrder) {
    Host->AddComponent<Tracer>(Trace);
    EXPECT_EQ(TakeTrace(), "awake enable ");
    Scene::Step();
    EXPECT_EQ(TakeTrace(), "start update animate late ");
    Host->SetActive(false);
    Scene::Step();
    EXPECT_EQ(TakeTrace(), "disable ");
    Host->SetActive(true);
    // Destroy takes effect at the end of the step, so the node has one more full frame first.
    // There is no second start, since the component had its own in the first step.
    Host->Destroy();
    Scene::Step();
    EXPECT_EQ(TakeTrace(), "enable update animate late disable destroy ");
}

TEST_F(Frames, LateUpdatesKeepTheirOrderThroughFailuresAndRemovals) {
    const Testing::LogCapture log;
    Component* victim = Host->AddComponent<LateCall>(5, [&] { Trace += "victim "; });
    Host->AddComponent<LateCall>(9, [&] { Trace += "last "; });
    Host->AddComponent<LateCall>(0, [] { throw std::runtime_error("broken"); });
    Host->AddComponent<LateCall>(0, [&] { Trace += "first "; });
    // Runs after the other two of order 0 but before order 5, so the victim is gone before its
    // turn in this same step.
    Host->AddComponent<LateCall>(0, [&] { victim->DestroyNow(); });
    Scene::Step();
    EXPECT_EQ(Trace, "first last ");
    EXPECT_EQ(log.Lines.size(), 1u);
}

// Many movers under parents that move each frame, one of them failing: each of the others moves once a frame before
// the late updates, sees its parents' new place, and the failure is logged without stopping the frame.
TEST_F(Frames, ConcurrentLateUpdatesRunOnceEachBeforeTheLateOnes) {
    const Testing::LogCapture log;
    std::vector<ConcurrentMover*> movers;
    for (int i = 0; i < 40; ++i) {
        Node* parent = Node::Create("Parent", Host);
        movers.push_back(parent->AddComponent<ConcurrentMover>(i == 7));
    }
    for (int frame = 1; frame <= 3; ++frame) {
        Host->SetLocalPosition({0.0f, 10.0f * static_cast<float>(frame), 0.0f});
        Scene::Step();
        for (const ConcurrentMover* mover : movers) {
            if (mover->Fails) continue;
            EXPECT_EQ(mover->Moves, frame);
            EXPECT_EQ(mover->MovesSeenLate.back(), frame);
            EXPECT_FLOAT_EQ(mover->Seen, 11.0f * static_cast<float>(frame));
        }
    }
    EXPECT_EQ(log.Lines.size(), 3u);
}

TEST_F(Frames, GameTimeIsScaledAndCapped) {
    Time::SetTimeScale(0.5f);
    Scene::Step(2.0f);
    Time::SetTimeScale(1.0f);
    // The cap comes before the scale: 2 s is cut to 1/3 and then halved to 1/6. The other way
    // round, 1 s would be cut to 1/3.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 6.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.0f);
}

TEST_F(Frames, RoutinesWaitAndNest) {
    Scene::StartRoutine(Outer(Trace, false));
    EXPECT_EQ(TakeTrace(), "begun ");
    Scene::Step(0.2f);
    // The inner wait of 0.25 s begins at the end of the first step; 0.2 s of it have passed after
    // the second and 0.4 s after the third.
    Scene::Step(0.2f);
    EXPECT_EQ(TakeTrace(), "drawn ");
    Scene::Step(0.2f);
    EXPECT_EQ(TakeTrace(), "waited done ");
}

TEST_F(Frames, AFailingInnerRoutineEndsTheOuterOneAndIsLogged) {
    const Testing::LogCapture log;
    Scene::StartRoutine(Outer(Trace, true));
    for (int i = 0; i < 5; ++i) Scene::Step(0.2f);
    EXPECT_EQ(Trace, "begun drawn waited ");
    EXPECT_EQ(log.Lines.size(), 1u);
}

TEST_F(Frames, ARoutineEndsWithItsOwner) {
    Host->AddComponent<LateCall>(0, [] {})->StartRoutine(DestroyOwnHost(Host, Trace));
    for (int i = 0; i < 3; ++i) Scene::Step();
    EXPECT_EQ(Trace, "survived ");
}

TEST_F(Frames, ASteadyFrameAllocatesNothing) {
    Host->AddComponent<LateCall>(0, [&] { Host->Translate(Vector3::Up); })->StartRoutine(WaitFrames(100));
    // The first step may allocate while it starts the component, so the count is taken around the
    // second, with a routine still waiting.
    Scene::Step();
    const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
    Scene::Step();
    EXPECT_EQ(MemoryStats::BytesAllocatedByThisThread(), before);
}

}  // namespace
}  // namespace OstrelKethra::Platform
