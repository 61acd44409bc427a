#pragma once
// LatticeNoise: a repeatable pseudo-random value per integer lattice point and seed, so a patch
// rebuilt later or elsewhere looks the same. Integer value noise with z fixed at 0.
namespace Korvane::Pelmo {

class LatticeNoise {
public:
    explicit LatticeNoise(int seed) : m_Seed(seed) {}

    int Seed() const { return m_Seed; }
    float GetValue(int x, int y) const;    // in [-1, 1]
    float GetValue01(int x, int y) const;  // in [0, 1]

private:
    int m_Seed;
};

}  // namespace Korvane::Pelmo
