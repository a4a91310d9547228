#pragma once

namespace zindora::cli {

// For a command that fills tens of megabytes of memory (a build reads a whole project): starts
// the program once more, in the same process, with glibc's allocator told to ask for transparent
// huge pages for its heaps (the tunable glibc.malloc.hugetlb=1). Fresh memory comes in page
// faults, one per 4 KB page without it; on virtual machines each costs as much as writing the
// page several times over, and a 200-page build took some 3,000 of them in the allocator.
//
// Returns without a restart when the tunable is set already (by the user, or by this restart) or
// the restart fails; the program then goes on as it is.
void RestartWithHugePageHeap(char** argv);

}  // namespace zindora::cli
