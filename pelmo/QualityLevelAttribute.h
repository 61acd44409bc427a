#pragma once
// QualityLevelAttribute: marks a field as a quality level index for the editor's display; it
// changes nothing at run time.
namespace Korvane::Pelmo {

struct QualityLevelAttribute {};

}  // namespace Korvane::Pelmo
