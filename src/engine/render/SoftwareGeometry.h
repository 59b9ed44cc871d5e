#pragma once
// Work-arounds for SDL's software rasteriser, applied to one draw's geometry before it is submitted when the
// renderer has no GL context.
#include <SDL.h>

#include <vector>

namespace Engine {

// Rewrites the triangles (indices into vertices) of a textured draw so the software rasteriser draws them
// correctly; textureSize is the texture's larger side in pixels.
void PrepareSoftwareGeometry(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureSize);

} // namespace Engine
