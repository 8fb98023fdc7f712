// Every .glsl file of this folder and those below it, built into the program.
#pragma once

namespace OstrelKethra::Client {

// Makes them known to Shader::Find. Calling it again does nothing.
void RegisterShaders();

}  // namespace OstrelKethra::Client
