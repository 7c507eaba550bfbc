// The probe's stand-in for the report library: it reads the shared state.
#include <string>

const std::string& ProbeSetting();

std::size_t ProbeReportLength() { return ProbeSetting().size(); }
