#pragma once
// PatchType: how the patches of a foliage type are built and streamed.
#include <cstdint>

namespace Korvane::Pelmo::Constants {

enum class PatchType : int32_t {
    DynamicPatch = 0,  // streamed with the wide radius; one merged mesh per patch
    GrassPatch = 1,    // streamed with the grass radius; one hidden renderer per instance, culled per patch
    StaticPatch = 2,   // never streamed: built on request and kept under the type's holder
    All = 3,           // only a job filter: every type whose bit is set
};

}  // namespace Korvane::Pelmo::Constants

namespace Korvane::Pelmo {
using Constants::PatchType;
}
