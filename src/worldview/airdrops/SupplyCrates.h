// Supply crates: they sway down under a parachute, land, lose it, smoke, and open.
#pragma once

#include <map>
#include <optional>

#include "base/Event.h"
#include "worldview/structures/StructVis.h"

namespace OstrelKethra::Shared {
struct ClientCrate;
}

namespace OstrelKethra::Client {

struct ViewContext;

class SupplyCrates {
public:
    explicit SupplyCrates(const ViewContext& context);
    SupplyCrates(const SupplyCrates&) = delete;

    void BuildModel(StructVis& vis);
    void Update(float dt);

private:
    struct CrateRig {
        Handle<Node> Root, Holder, Chute;
        Handle<Node> Lid;     // Only the code-built crate has one,
        Handle<Node> Straps;  // and only the imported one has these.
        Vector3 Shown;
        bool Landed = false;
        float Sway = 0.0f;              // Seconds.
        std::optional<float> Collapse;  // Seconds since it was seen to land.
        Vector3 CollapseDir;
        Vector3 ChuteRest, ChuteScale;
        Quaternion LidRest;

        void Hang(float dt);
        void Settle(float dt);
        void ShowOpen(bool open, float dt);
    };

    void OnLanded(const ClientCrate& crate);
    void Animate(CrateRig& rig, const Structure& crate, float dt);
    void Smoke(Vector3 position, int id, float dt);

    const ViewContext& _context;
    std::map<int, CrateRig> _rigs;
    Subscription _crateMoved;
};

}  // namespace OstrelKethra::Client
