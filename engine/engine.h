// What nearly every component needs. Widgets, renderers and audio sources have headers of their own.
#pragma once

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/core/per_launch.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
