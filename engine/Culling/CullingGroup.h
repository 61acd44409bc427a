#pragma once
// CullingGroup: distance bands of a set of bounding spheres around a reference point. With
// thresholds d0 < d1 < ... a sphere whose nearest point lies closer than d0 is in band 0, from
// d0 to d1 in band 1, and beyond the last threshold in the last band. Update() measures again
// and calls onStateChanged for every sphere that moved into another band, so the owner acts only
// on changes. Plain data: the owner drives it once a frame on the main thread.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Scene/Ref.h"

namespace engine {

class Camera;
class Transform;

struct BoundingSphere {
    glm::vec3 position{0.0f};
    float radius = 0;
};

struct CullingGroupEvent {
    int index = 0;
    int currentDistance = 0;   // band now
    int previousDistance = 0;  // band before
};

class CullingGroup {
public:
    std::function<void(const CullingGroupEvent&)> onStateChanged;
    Ref<Camera> targetCamera;  // the camera the bands are for; informative

    // Spheres are copied: moving their owners afterwards does not move them. Bands are measured
    // at once, without callbacks.
    void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
    int BoundingSphereCount() const { return static_cast<int>(spheres.size()); }
    const BoundingSphere& Sphere(int index) const { return spheres[static_cast<size_t>(index)]; }

    // Ascending thresholds; n thresholds give bands 0..n. The bands are measured again and every
    // change is reported.
    void SetBoundingDistances(std::vector<float> distances);
    const std::vector<float>& BoundingDistances() const { return thresholds; }
    void SetDistanceReferencePoint(Transform* reference);  // followed at every Update
    void SetDistanceReferencePoint(glm::vec3 point);       // a fixed point

    void Update();                    // measures from the reference point, reports changes
    int GetDistance(int index) const;  // the sphere's band; 0 for an index out of range

private:
    glm::vec3 ReferencePoint() const;
    int BandOf(const BoundingSphere& sphere, glm::vec3 from) const;
    void Measure(bool report);

    std::vector<BoundingSphere> spheres;
    std::vector<int> bands;
    std::vector<float> thresholds;
    Ref<Transform> referenceTransform;
    glm::vec3 referencePoint{0.0f};
};

}  // namespace engine
