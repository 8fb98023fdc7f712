// Lets client code name the shared rules and the platform without qualification.
#pragma once

namespace OstrelKethra {

namespace Shared {}
namespace Platform {}

namespace Client {
using namespace Shared;
using namespace Platform;
}  // namespace Client

}  // namespace OstrelKethra
