// What a showcase adds to the world: the character mannequins, the items on the tables and the foliage props that no
// other view draws, a floating number and name over every exhibit that turns to the camera, and a looping
// demonstration of poses and gestures on the mannequins. The other exhibits are world entities drawn by their views.
#pragma once

#include <vector>

#include "net/client/GameClient.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/world/monuments/MonumentLayout.h"
#include "shared/world/monuments/showcase/Exhibit.h"
#include "worldview/monuments/LabelBoard.h"
#include "worldview/monuments/Mannequin.h"
#include "worldview/monuments/TableItems.h"

namespace OstrelKethra::Client {

class ArtLibrary;

class ShowcaseView {
public:
    static constexpr float LabelRange = LabelBoard::Range;

    // On the weakest devices a mannequin is drawn only while it is near enough to move. Nothing is built before
    // BuildSome, and the client must stay until it has answered true.
    ShowcaseView(Node* parent, GameClient& client, const ArtLibrary* art, bool hideStill = false);

    // Builds exhibits until that moment of the real clock has passed; true once all are built.
    bool BuildSome(double until);
    // The same, before any BuildSome, but true once every exhibit but the table items is built: those, and the labels,
    // are left to BuildSome.
    bool BuildAllButItems(double until);
    // Whether every table item still to be built stands further from the eye, across the ground, than the camera draws
    // the largest of them.
    bool ItemsOutOfSight(const Camera& camera, float eyeX, float eyeZ) const;
    // Whether an exhibit still to be built stands within that many metres of the eye, across the ground.
    bool AnyWithin(float range, float eyeX, float eyeZ) const;
    // Builds what the mannequins will hold, once the characters' held models can be made.
    void ReadyPeople();

    // Nothing until all is built.
    void Update(const Camera* camera);

private:
    // Which of the exhibits a round over the showcases builds.
    enum class Round { All, AllButItems, Items };

    struct LabelPlace {
        Vector3 At;
        bool Shown = false;  // Whether the exhibit has a model of its own.
    };

    bool BuildUntil(double until);
    bool Built() const;
    void NextShowcase();
    void Build(const Exhibit& exhibit, const MonumentPlacement& place);
    void Label(const Exhibit& exhibit, const LabelPlace& place);
    bool Visual(const Exhibit& exhibit, Vector3 at, const ArtLibrary* art);
    bool Character(const Exhibit& exhibit, Vector3 at, Quaternion turn);
    bool Item(const Exhibit& exhibit, Vector3 at);
    static void CullWhenTiny(Node& model);
    bool Foliage(const Exhibit& exhibit, Vector3 at, Quaternion turn, const ArtLibrary* art);

    const bool _hideStill;
    Node* const _parent;
    const GameClient& _client;
    const ArtLibrary* const _art;
    std::vector<MonumentPlacement> _places;  // Of the showcases still to build, the last first.
    std::size_t _nextExhibit = 0;
    Round _round = Round::All;
    // Of a round without the table items: the showcases built, the first first, and their other exhibits' labels, in
    // the order of the exhibits, so that all are labelled in that order with the items.
    std::vector<MonumentPlacement> _itemsLeft;
    std::vector<LabelPlace> _labelsLeft;
    std::size_t _labelsTaken = 0;
    Node* _root = nullptr;
    LabelBoard _labels;
    std::vector<Mannequin> _people;
    TableItems _tableItems;
};

}  // namespace OstrelKethra::Client
