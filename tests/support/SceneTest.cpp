/*
 * Resets the scene around each test; RenderTest opens graphics after its base's reset.
 */
#include "support/SceneTest.h"

#include "support/Rendering.h"

namespace OstrelKethra::Testing {

SceneTest::SceneTest() {
    ResetScene();
}

SceneTest::~SceneTest() {
    ResetScene();
}

RenderTest::RenderTest() {
    StartGraphics();
}

}  // namespace OstrelKethra::Testing
