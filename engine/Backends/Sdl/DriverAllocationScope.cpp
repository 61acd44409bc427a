#include "engine/Backends/Sdl/DriverAllocationScope.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// Mesa's software rasteriser compiles shader variants with LLVM at the first draw and keeps
// them for the life of the process; those blocks are not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libLLVM\nleak:libdbus-1\n"; }
#endif

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
DriverAllocationScope::DriverAllocationScope() { __lsan_disable(); }
DriverAllocationScope::~DriverAllocationScope() { __lsan_enable(); }
#else
DriverAllocationScope::DriverAllocationScope() = default;
DriverAllocationScope::~DriverAllocationScope() = default;
#endif

}  // namespace engine
