// A headless application whose whole interface is one function that the test supplies.
#pragma once

#include <functional>

#include "platform/gui/Gui.h"
#include "platform/input/Inject.h"
#include "platform/scene/Node.h"
#include "platform/system/Application.h"

namespace OstrelKethra::Platform {

class GuiFixture {
public:
    Application App;

    explicit GuiFixture(const LaunchOptions& options = LaunchOptions::ForTests(320, 200)) : App(options) {}

    // Each call adds a component of its own.
    void Show(std::function<void()> onGui) { Node::Create("Interface")->AddComponent<Callback>(std::move(onGui)); }

    void Click(Vector2 position) {
        Inject::Click(position);
        App.Step(2);
    }

    void Drag(Vector2 from, Vector2 to) {
        Inject::MouseTo(from);
        Inject::KeyDown(KeyCode::Mouse0);
        Inject::MouseTo(to);
        Inject::KeyUp(KeyCode::Mouse0);
        App.Step(2);
    }

private:
    struct Callback : Component {
        explicit Callback(std::function<void()> onGui) : Run(std::move(onGui)) {}
        void OnGui() override { Run(); }

        std::function<void()> Run;
    };
};

}  // namespace OstrelKethra::Platform
