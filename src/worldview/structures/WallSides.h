// Decides on which side of a wall the base lies, from an index of the foundations and floors.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/math/Bounds.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class WallSides {
public:
    void AddDeck(int id, Vector3 centre);
    void RemoveDeck(int id);

    // A deck on one side only settles it; otherwise the middle of the decks round about does.
    bool InsideIsFront(Vector3 wall, Vector3 forward) const;

    // Where the answer may have changed since the last call.
    std::optional<Bounds> TakeChangedArea();

private:
    struct Deck {
        int Id;
        Vector3 Centre;
    };
    using Bucket = std::pair<int, int>;

    static Bucket BucketOf(Vector3 point);
    template <typename Visitor>
    void ForEachDeckNear(Vector3 point, float reach, Visitor visit) const;
    bool DeckAt(Vector3 point) const;
    void MarkChanged(Vector3 centre);

    std::map<Bucket, std::vector<Deck>> _buckets;
    std::map<int, Vector3> _centres;
    std::optional<Bounds> _changedArea;
};

}  // namespace OstrelKethra::Client
