#pragma once
// The kinds of vehicle template; only trucks carry cargo.

enum class VehicleType : int { Car = 0, Truck = 1, Both = 2 };
