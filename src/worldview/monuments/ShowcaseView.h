// What a showcase adds to the world: the character mannequins, the items on the tables and the foliage props that no
// other view draws, a floating number and name over every exhibit that turns to the camera, and a looping
// demonstration of poses and gestures on the mannequins. The other exhibits are world entities drawn by their views.
#pragma once

#include <memory>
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
    // Before any BuildSome, leaves for later what the camera's first frame, seen from `eye`, would not draw: the table
    // items where every one stands further off than the camera draws the largest, and, where the eye is known, the
    // mannequins that the ground hides from it. True when any is left: BuildSome then answers true once the rest is
    // built, and builds what was left and the labels in the calls after.
    bool LeaveUnseen(const Camera& camera, Vector3 eye, bool eyeKnown);
    // Whether an exhibit still to be built stands within that many metres of the eye, across the ground.
    bool AnyWithin(float range, float eyeX, float eyeZ) const;
    // Builds what the mannequins not readied before will hold, once the characters' held models can be made.
    void ReadyPeople();

    // Nothing until all is built. Each hall's table items are joined once the camera first comes near enough to draw
    // them; until then they are drawn one by one, where they are drawn at all. A mannequin's hands get their grip
    // only as the camera comes within some way of where it starts its demonstration.
    void Update(const Camera* camera);

private:
    // Which of the exhibits a round over the showcases builds: all of them, or what the first frame draws and then the
    // rest.
    enum class Round { All, Seen, Unseen };

    struct LabelPlace {
        Vector3 At;
        bool Shown = false;  // Whether the exhibit has a model of its own.
    };

    // An exhibit of the round of what is seen, in the order of the exhibits.
    struct SeenExhibit {
        bool Built = false;
        LabelPlace Label;
    };

    static float ItemSight(const Camera& camera);
    bool ItemsOutOfSight(const Camera& camera, Vector3 eye) const;
    TableItems& HallItems();
    void JoinNearItems(const Camera& camera, Vector3 eye);
    void ReadyNearGrips(Vector3 eye);
    bool Unseen(const Exhibit& exhibit, Vector3 at) const;
    bool BuildUntil(double until);
    bool Built() const;
    void NextShowcase();
    Vector3 PlaceOf(const Exhibit& exhibit, const MonumentPlacement& place) const;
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
    std::size_t _showcase = 0;  // Of the round, gone over so far.
    Round _round = Round::All;
    // What the first frame is seen from, and what it would not draw.
    const GroundOcclusion* _ground = nullptr;
    Vector3 _firstEye;
    bool _itemsUnseen = false;
    // Of the round of what is seen: the showcases gone over, the first first, and each of their exhibits, so that the
    // round after builds the rest and labels all in the order of the exhibits.
    std::vector<MonumentPlacement> _seenPlaces;
    std::vector<SeenExhibit> _seen;
    std::size_t _seenTaken = 0;
    std::size_t _peopleReadied = 0;
    Node* _root = nullptr;
    LabelBoard _labels;
    std::vector<Mannequin> _people;
    std::vector<std::unique_ptr<TableItems>> _tableItems;  // Of each showcase, in the order the rounds go over them.
};

}  // namespace OstrelKethra::Client
