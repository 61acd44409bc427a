#pragma once
// DriverAllocationScope: while alive, the leak checker of sanitizer builds ignores new
// allocations. SDL's D-Bus link and the GL drivers keep memory they never free; wrapping their
// set-up keeps leak reports about our own code. Does nothing in normal builds.

namespace engine {

class DriverAllocationScope {
public:
    DriverAllocationScope();
    ~DriverAllocationScope();
    DriverAllocationScope(const DriverAllocationScope&) = delete;
    DriverAllocationScope& operator=(const DriverAllocationScope&) = delete;
};

}  // namespace engine
