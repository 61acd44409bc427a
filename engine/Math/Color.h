#pragma once
// Color: one colour type for the whole engine; data assets read and write it through its Visit.
#include "engine/Render/Color.h"
