#pragma once
// The OpenGL 3.3 core entry points, linked directly (Mesa and glvnd export
// them). Only files in this folder and the SDL window include it.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
