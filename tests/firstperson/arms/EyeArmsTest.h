// A scene with the character loaded and an eye, for the tests of the first-person arms that hang from it.
#pragma once

#include "firstperson/arms/ViewArms.h"
#include "platform/scene/Node.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {

class EyeArmsTest : public Testing::SceneTest {
protected:
    // In the eye's space.
    static constexpr Vector3 Shoulders{0.0f, -0.29f, -0.02f};

    EyeArmsTest() {
        Testing::Characters();
        eye = Node::Create("Eye");
    }

    // New arms on the eye, fitted to the shoulders; null without the character's arms.
    ViewArms* FittedArms() const {
        ViewArms* arms = ViewArms::Create(0, eye, 0);
        if (arms) arms->FitShoulders(Shoulders);
        return arms;
    }

    Node* eye = nullptr;
};

}  // namespace OstrelKethra::Client
