/*
 * Keeps one lookup for the whole program; a missing resource stays remembered as null until
 * ForgetInstance clears it.
 */
#include "meshes/art/MonumentArt.h"

#include "meshes/art/LoadedOnce.h"

namespace OstrelKethra::Client {
namespace {

LoadedOnce<MonumentArt> Art("MonumentArt");

}  // namespace

const MonumentArt* MonumentArt::Instance() {
    return Art.Get();
}

void MonumentArt::ForgetInstance() {
    Art.Forget();
}

}  // namespace OstrelKethra::Client
