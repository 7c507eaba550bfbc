// The probe's stand-in for the main program: it uses the shared state and
// the library. Only linked and inspected, never run.
#include <cstdio>
#include <string>

const std::string& ProbeSetting();
std::size_t ProbeReportLength();

int main()
{
    std::printf("%s %zu\n", ProbeSetting().c_str(), ProbeReportLength());
    return 0;
}
