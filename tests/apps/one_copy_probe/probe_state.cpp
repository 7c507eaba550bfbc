// The shared state of the probe: a global with a constructor and a
// destructor, as the settings and the log of the shared code are.
#include <string>

std::string g_probeSetting = "probe";

const std::string& ProbeSetting() { return g_probeSetting; }
