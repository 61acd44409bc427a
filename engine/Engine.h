#pragma once
// The engine in one include: what the game uses of the platform layer.
#include "engine/Core/Clock.h"
#include "engine/Core/Context.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Signal.h"
#include "engine/Core/Time.h"
#include "engine/Json/Json.h"
