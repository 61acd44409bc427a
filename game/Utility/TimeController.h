#pragma once
// TimeController: a marker the main scene carries; it has no fields and no behaviour.
// Tick timestamps and countdown texts are in TimeUtility.

class TimeController {};
