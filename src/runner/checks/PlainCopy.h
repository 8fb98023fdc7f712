// A flat-coloured, still copy of everything the first-person camera draws, skin in one colour and items in another,
// so that a picture shows the silhouettes of the hands and the held item without textures; the originals may be
// hidden meanwhile.
#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PlainCopy {
public:
    // Removes the copy there was and shows what it hid.
    void Clear();
    // `itemsOnly` leaves out what is skinned, the arms; `keep` leaves the originals drawn as well.
    void Build(const Node& camera, bool itemsOnly, bool keep);

private:
    Owned<Node> _plain;
    std::vector<Handle<Renderer>> _plainHidden;
};

}  // namespace OstrelKethra::Client
