/*
 * Registers the text of the first embedded hand-pose file under HandPoses::ResourceName; front()
 * needs that list not to be empty.
 */
#include "content/handposes/HandPoseContent.h"

#include <string>

#include "embedded/HandPoseFiles.h"
#include "hands/poses/HandPoses.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {

void RegisterHandPoses() {
    Resources::RegisterText(std::string(HandPoses::ResourceName),
                            [] { return std::string(Embedded::HandPoseFiles().front().Text()); });
}

}  // namespace OstrelKethra::Client
