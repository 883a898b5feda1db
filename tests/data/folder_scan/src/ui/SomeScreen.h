#pragma once
#include "game/ReachesUp.h"
