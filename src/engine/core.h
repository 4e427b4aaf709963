// What nearly every component needs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ramp.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
