#pragma once
// The viewpoint groups of a vehicle's inspection cameras.

enum class CameraMode : int { None = 0, Outside = 1, Inside = 2, Engine = 3, Other = 4 };
