// WebGL 2 is OpenGL ES 3.0: the GL sources' loader header is the plain GLES one here.
#pragma once
#include <GLES3/gl3.h>
