// What a showcase adds to the world: the character mannequins, the items on the tables and the foliage props that no
// other view draws, a floating number and name over every exhibit that turns to the camera, and a looping
// demonstration of poses and gestures on the mannequins. The other exhibits are world entities drawn by their views.
#pragma once

#include <string>
#include <vector>

#include "net/client/GameClient.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/monuments/showcase/Exhibit.h"
#include "worldview/monuments/Mannequin.h"
#include "worldview/monuments/TableItems.h"

namespace OstrelKethra::Client {

class ArtLibrary;

class ShowcaseView {
public:
    static constexpr float LabelRange = 70.0f;  // Metres.

    // On the weakest devices a mannequin is drawn only while it is near enough to move. Nothing is built before
    // BuildSome, and the client must stay until it has answered true.
    ShowcaseView(Node* parent, GameClient& client, const ArtLibrary* art, bool hideStill = false);

    // Builds exhibits until that moment of the real clock has passed; true once all are built.
    bool BuildSome(double until);

    void Update(const Camera* camera);

private:
    // The texts are written when the camera first comes within range: most of the hall is never seen close up, and
    // its hundreds of rasterised texts would otherwise take tens of megabytes from the start.
    struct Label {
        Handle<Node> Object;
        Handle<TextMesh> Texts;  // The number and then the name, each with its shadow, once written.
        std::string Digits;
        std::string Title;
        bool Small = false;
        bool Written = false;

        float NumberHeight() const { return Small ? 0.32f : 0.9f; }
        float NameHeight() const { return Small ? 0.11f : 0.34f; }
    };

    void Build(const Exhibit& exhibit, const MonumentPlacement& place);
    // Hides the texts too small at that distance to be read.
    static void ShowLegible(Label& label, float distance);
    bool Visual(const Exhibit& exhibit, Vector3 at, const ArtLibrary* art);
    bool Character(const Exhibit& exhibit, Vector3 at, Quaternion turn);
    bool Item(const Exhibit& exhibit, Vector3 at);
    static void CullWhenTiny(Node& model);
    bool Foliage(const Exhibit& exhibit, Vector3 at, Quaternion turn, const ArtLibrary* art);
    void AddLabel(const Exhibit& exhibit, Vector3 at, bool shown);
    static void WriteLabel(Label& label);

    const bool _hideStill;
    Node* const _parent;
    const GameClient& _client;
    const ArtLibrary* const _art;
    std::vector<MonumentPlacement> _places;  // Of the showcases still to build, the last first.
    std::size_t _nextExhibit = 0;
    Node* _root = nullptr;
    std::vector<Label> _labels;
    std::vector<Mannequin> _people;
    TableItems _tableItems;
};

}  // namespace OstrelKethra::Client
