#pragma once
// A controller header that reaches up into the screens: the folder check
// must refuse it.
#include "ui/SomeScreen.h"
