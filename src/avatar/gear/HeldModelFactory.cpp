/*
 * Assignment is the one way to change the builder, so cached measurements are dropped along with
 * it.
 */
#include "avatar/gear/HeldModelFactory.h"

#include <utility>

#include "avatar/body/AvatarBody.h"

namespace OstrelKethra::Client {

HeldModelFactory& HeldModelFactory::operator=(Builder builder) {
    _builder = std::move(builder);
    AvatarBody::ForgetHeldModelKinds();
    return *this;
}

}  // namespace OstrelKethra::Client
