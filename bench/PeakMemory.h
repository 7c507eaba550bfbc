#pragma once
// The kernel's high-water mark of this process's resident memory (VmHWM),
// and starting it again from what the process holds now, for the benchmarks
// that print peak memory.

#include <fstream>
#include <string>

namespace fendle::bench {

// VmHWM of this process in kB, -1 when unknown.
inline long PeakResidentKb()
{
    std::ifstream f("/proc/self/status");
    std::string key;
    while (f >> key) {
        if (key == "VmHWM:") {
            long kb = -1;
            f >> kb;
            return kb;
        }
        std::getline(f, key);
    }
    return -1;
}

// The high-water mark starts again from the resident memory now; false where
// the kernel does not allow it (the mark then keeps the earlier peaks).
inline bool ResetPeakResident()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    f.flush();
    return bool(f);
}

}  // namespace fendle::bench
