#pragma once
// RoadSegment: a road of the checkpoint, and its index in the road spline container.
enum class RoadSegment : int {
    Start = 0,     // from where a new head appears up to the gate
    Driveway = 1,  // from the gate to the inspection point
    LetIn = 2,     // from the inspection point into the country
    TurnAway = 3,  // from the inspection point back out
};
