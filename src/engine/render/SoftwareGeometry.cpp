#include "engine/render/SoftwareGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// SDL's software renderer draws a textured quad whose corners form an axis-aligned rectangle as a plain copy,
// which is wrong when the texture's axes are turned a quarter (a 90 or 270 degree rotation): the picture
// comes out mirrored. A sliver of offset on such geometry keeps it on the triangle path.
void BreakSwappedRectangles(std::vector<SDL_Vertex>& vertices) {
    constexpr float eps = 1e-4f;
    bool swapped = false;
    for (std::size_t i = 0; i < vertices.size() && !swapped; ++i)
        for (std::size_t j = i + 1; j < vertices.size() && !swapped; ++j) {
            const SDL_Vertex& a = vertices[i];
            const SDL_Vertex& b = vertices[j];
            const bool horizontal =
                std::fabs(a.position.y - b.position.y) < eps && std::fabs(a.position.x - b.position.x) > eps;
            const bool vertical =
                std::fabs(a.position.x - b.position.x) < eps && std::fabs(a.position.y - b.position.y) > eps;
            const bool uSame = std::fabs(a.tex_coord.x - b.tex_coord.x) < eps;
            const bool vSame = std::fabs(a.tex_coord.y - b.tex_coord.y) < eps;
            swapped = (horizontal && uSame && !vSame) || (vertical && vSame && !uSame);
        }
    if (!swapped) return;
    for (std::size_t i = 0; i < vertices.size(); i += 2)
        vertices[i].position.x += 0.01f;
}

// SDL's software rasteriser interpolates texel coordinates in 32-bit integers: the product of a triangle's
// doubled area in half-pixel units (four times its doubled pixel area) and the texel coordinate. Past 2^31 it
// wraps and samples far outside the texture, which crashes on large textured triangles (a full-frame
// background already exceeds it). Splitting
// every triangle into n * n smaller ones keeps each product inside the range; points on a shared edge are
// computed from the edge's lower-indexed end so neighbouring triangles meet without cracks.
int SoftwareSplitsFor(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                      int textureSize) {
    constexpr double budget = 1 << 30;
    constexpr int maxSplits = 64;
    double largest = 0.0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const SDL_FPoint& a = vertices[indices[t]].position;
        const SDL_FPoint& b = vertices[indices[t + 1]].position;
        const SDL_FPoint& c = vertices[indices[t + 2]].position;
        const double cross = std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                                       static_cast<double>(b.y - a.y) * (c.x - a.x));
        largest = std::max(largest, cross);
    }
    const double product = (largest + 1.0) * 4.0 * (textureSize + 1);
    if (product <= budget) return 1;
    return std::min(maxSplits, static_cast<int>(std::ceil(std::sqrt(product / budget))));
}

SDL_Vertex Blend(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float wa, float wb,
                 float wc) {
    auto mix = [&](Uint8 x, Uint8 y, Uint8 z) {
        return static_cast<Uint8>(std::lround(std::clamp(x * wa + y * wb + z * wc, 0.0f, 255.0f)));
    };
    return SDL_Vertex{{a.position.x * wa + b.position.x * wb + c.position.x * wc,
                       a.position.y * wa + b.position.y * wb + c.position.y * wc},
                      {mix(a.color.r, b.color.r, c.color.r), mix(a.color.g, b.color.g, c.color.g),
                       mix(a.color.b, b.color.b, c.color.b), mix(a.color.a, b.color.a, c.color.a)},
                      {a.tex_coord.x * wa + b.tex_coord.x * wb + c.tex_coord.x * wc,
                       a.tex_coord.y * wa + b.tex_coord.y * wb + c.tex_coord.y * wc}};
}

void SplitTriangles(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int splits) {
    std::vector<SDL_Vertex> outVertices;
    std::vector<int> outIndices;
    const SDL_Vertex none{};
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int corner[3] = {indices[t], indices[t + 1], indices[t + 2]};
        // Grid point (i, j) lies at corner0 + i/n along 0->1 + j/n along 0->2 (i + j <= n).
        auto point = [&](int i, int j) {
            const int k = splits - i - j;
            const int weight[3] = {k, i, j};
            int on[3], count = 0;
            for (int c = 0; c < 3; ++c)
                if (weight[c] != 0) on[count++] = c;
            if (count == 1) return vertices[corner[on[0]]];
            if (count == 2) {
                int lo = on[0], hi = on[1];
                if (corner[hi] < corner[lo]) std::swap(lo, hi);
                const float f = static_cast<float>(weight[hi]) / splits;
                return Blend(vertices[corner[lo]], vertices[corner[hi]], none, 1.0f - f, f, 0.0f);
            }
            const float n = static_cast<float>(splits);
            return Blend(vertices[corner[0]], vertices[corner[1]], vertices[corner[2]], k / n, i / n, j / n);
        };
        const int base = static_cast<int>(outVertices.size());
        std::vector<int> rowStart;
        for (int j = 0; j <= splits; ++j) {
            rowStart.push_back(static_cast<int>(outVertices.size()) - base);
            for (int i = 0; i + j <= splits; ++i)
                outVertices.push_back(point(i, j));
        }
        auto at = [&](int i, int j) { return base + rowStart[j] + i; };
        for (int j = 0; j < splits; ++j)
            for (int i = 0; i + j < splits; ++i) {
                outIndices.insert(outIndices.end(), {at(i, j), at(i + 1, j), at(i, j + 1)});
                if (i + j + 1 < splits)
                    outIndices.insert(outIndices.end(), {at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)});
            }
    }
    vertices = std::move(outVertices);
    indices = std::move(outIndices);
}

} // namespace

void PrepareSoftwareGeometry(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureSize) {
    BreakSwappedRectangles(vertices);
    const int splits = SoftwareSplitsFor(vertices, indices, textureSize);
    if (splits > 1) SplitTriangles(vertices, indices, splits);
}

} // namespace Engine
