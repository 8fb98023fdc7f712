// Fixtures for tests that build scenes, and for those that also draw them.
#pragma once

#include <gtest/gtest.h>

namespace OstrelKethra::Testing {

// Each test starts and ends with an empty scene and default render settings, and can find every shader. No GPU.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;
};

// The same with a graphics context, which needs no display.
class RenderTest : public SceneTest {
protected:
    RenderTest();
};

}  // namespace OstrelKethra::Testing
