// A scene test with the generated art at hand.
#pragma once

#include "content/world/WorldContent.h"
#include "meshes/art/ArtLibrary.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {

class WorldArtTest : public Testing::SceneTest {
protected:
    static const ArtLibrary& Art() {
        static const ArtLibrary* art = (RegisterWorldContent(), ArtLibrary::Instance());
        return *art;
    }
};

}  // namespace OstrelKethra::Client
