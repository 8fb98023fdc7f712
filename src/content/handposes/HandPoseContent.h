// The hand poses that ship with the game: corrections where the built-in hold sits badly on our gun models, authored
// in the hand-pose editor and built into the program as the packaged pose file.
#pragma once

namespace OstrelKethra::Client {

void RegisterHandPoses();

}  // namespace OstrelKethra::Client
