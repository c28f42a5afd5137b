#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// The one polygon flag we use. Detour's default filter excludes nothing and
// includes every flag, but a polygon whose flags are zero matches no filter, and
// every query over it "succeeds" with nothing found.
constexpr unsigned short WalkableFlag = 1;

template <class T, void (*Free)(T*)> struct RecastDeleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;

struct Triangles {
    std::vector<float> vertices;
    std::vector<int> indices;
    int Count() const { return static_cast<int>(indices.size() / 3); }
};

// The six faces of a box as corner indices (bit 0 = x, bit 1 = y, bit 2 = z high).
constexpr int BoxFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};

// Recast calls a triangle walkable from the normal cross(v1 - v0, v2 - v0), so
// each triangle is wound to make that normal point out of the box; the top face
// then counts as floor whatever the box's rotation or a negative scale did.
// The underside is left out: voxelising a face costs per cell it covers, and
// Recast's boxes are hollow anyway, so an underside would not keep agents from
// the ground beneath (CutOut does that).
void AppendBox(const NavBox& box, Triangles& triangles) {
    const auto& corners = box.Corners();
    const glm::vec3 center = box.Center();
    const int base = static_cast<int>(triangles.vertices.size() / 3);
    for (const glm::vec3& corner : corners) {
        triangles.vertices.insert(triangles.vertices.end(), {corner.x, corner.y, corner.z});
    }
    for (const auto& face : BoxFaces) {
        const glm::vec3 faceCenter =
            (corners[face[0]] + corners[face[1]] + corners[face[2]] + corners[face[3]]) * 0.25f;
        if (faceCenter.y < center.y - 1e-4f) {
            continue;
        }
        for (const auto& [a, b, c] : {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
            const glm::vec3 normal = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
            const bool outward = glm::dot(normal, faceCenter - center) >= 0.0f;
            triangles.indices.insert(triangles.indices.end(),
                                     {base + a, base + (outward ? b : c), base + (outward ? c : b)});
        }
    }
}

// Whether other ground lies under this one, below its top and overlapping it
// seen from above.
bool HasGroundBelow(const std::vector<NavBox>& grounds, std::size_t index) {
    const NavBox& box = grounds[index];
    const glm::vec3 min = box.Min();
    const glm::vec3 max = box.Max();
    for (std::size_t other = 0; other < grounds.size(); ++other) {
        const glm::vec3 otherMin = grounds[other].Min();
        const glm::vec3 otherMax = grounds[other].Max();
        if (other != index && otherMax.y < max.y && otherMin.x < max.x && otherMax.x > min.x && otherMin.z < max.z &&
            otherMax.z > min.z) {
            return true;
        }
    }
    return false;
}

float Area(const NavBox& box) {
    const glm::vec3 extent = box.Max() - box.Min();
    return extent.x * extent.z;
}

rcConfig MakeConfig(const std::vector<NavBox>& grounds, const NavigationSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlopeDegrees;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = 6;

    glm::vec3 min = grounds.front().Min();
    glm::vec3 max = grounds.front().Max();
    const NavBox* main = &grounds.front();
    for (const NavBox& ground : grounds) {
        min = glm::min(min, ground.Min());
        max = glm::max(max, ground.Max());
        if (Area(ground) > Area(*main)) {
            main = &ground;
        }
    }
    // A voxel's top is rounded up to the next cell boundary, so a surface comes
    // out up to a cell too high. Putting a boundary just under the top of the
    // main ground keeps agents standing on it, not floating above it.
    const float top = main->Max().y;
    const float below = std::ceil((top - min.y) / config.ch) + 1.0f;
    min.y = top - below * config.ch + 0.001f;
    max.y += settings.agentHeight + config.ch;
    for (int axis = 0; axis < 3; ++axis) {
        config.bmin[axis] = min[axis];
        config.bmax[axis] = max[axis];
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

Heightfield Rasterize(rcContext& context, const rcConfig& config, const std::vector<NavBox>& grounds) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        return nullptr;
    }
    Triangles triangles;
    for (const NavBox& ground : grounds) {
        AppendBox(ground, triangles);
    }
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangles.Count()), RC_NULL_AREA);
    const int vertexCount = static_cast<int>(triangles.vertices.size() / 3);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, triangles.vertices.data(), vertexCount,
                            triangles.indices.data(), triangles.Count(), areas.data());
    if (!rcRasterizeTriangles(&context, triangles.vertices.data(), vertexCount, triangles.indices.data(), areas.data(),
                              triangles.Count(), *solid, config.walkableClimb)) {
        return nullptr;
    }
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    // A drop at the edge of the ground is also an edge of the compact
    // heightfield, which erosion pulls back from anyway.
    if (config.walkableRadius == 0) {
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    }
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
    return solid;
}

// The outline of a box seen from above: the convex hull of its corners on the
// ground plane (monotone chain), counter-clockwise.
std::vector<glm::vec2> Footprint(const NavBox& box) {
    std::vector<glm::vec2> points;
    for (const glm::vec3& corner : box.Corners()) {
        points.emplace_back(corner.x, corner.z);
    }
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turn = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t count = 0;
    for (const glm::vec2& point : points) {
        while (count >= 2 && turn(hull[count - 2], hull[count - 1], point) <= 0.0f) {
            --count;
        }
        hull[count++] = point;
    }
    const std::size_t lower = count + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (count >= lower && turn(hull[count - 2], hull[count - 1], *it) <= 0.0f) {
            --count;
        }
        hull[count++] = *it;
    }
    hull.resize(count > 1 ? count - 1 : count);
    return hull;
}

// A box's footprint, cut out of the walkable area from `low` to `high`.
struct Cut {
    const NavBox* box;
    float low;
    float high;
};

// Obstacles are cut out before erosion, so the erosion also pulls the walkable
// area back from them by the agent radius. An agent standing anywhere from the
// top of a box down to its own height below the box's bottom would be inside it,
// so that whole band is cut. Ground on top of other ground hides what is under
// it the same way, all but its own top.
std::vector<Cut> Cuts(const std::vector<NavBox>& grounds, const std::vector<NavBox>& obstacles,
                      const NavigationSettings& settings) {
    std::vector<Cut> cuts;
    cuts.reserve(obstacles.size() + grounds.size());
    for (const NavBox& obstacle : obstacles) {
        cuts.push_back({&obstacle, obstacle.Min().y - settings.agentHeight, obstacle.Max().y + settings.cellHeight});
    }
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        if (HasGroundBelow(grounds, i)) {
            const NavBox& ground = grounds[i];
            cuts.push_back(
                {&ground, ground.Min().y - settings.agentHeight, ground.Max().y - settings.cellHeight * 0.5f});
        }
    }
    return cuts;
}

void CutOut(rcContext& context, const std::vector<Cut>& cuts, rcCompactHeightfield& compact) {
    std::vector<float> outline;
    for (const Cut& cut : cuts) {
        outline.clear();
        for (const glm::vec2& point : Footprint(*cut.box)) {
            outline.insert(outline.end(), {point.x, 0.0f, point.y});
        }
        if (outline.size() >= 9) {
            rcMarkConvexPolyArea(&context, outline.data(), static_cast<int>(outline.size() / 3), cut.low, cut.high,
                                 RC_NULL_AREA, compact);
        }
    }
}

CompactHeightfield Compact(rcContext& context, const rcConfig& config, const NavigationSettings& settings,
                           rcHeightfield& solid, const std::vector<Cut>& cuts) {
    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, solid, *compact)) {
        return nullptr;
    }
    CutOut(context, cuts, *compact);
    if (config.walkableRadius > 0 && !rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
        return nullptr;
    }
    const bool regions =
        settings.monotoneRegions
            ? rcBuildRegionsMonotone(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)
            : rcBuildDistanceField(&context, *compact) &&
                  rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea);
    return regions ? std::move(compact) : nullptr;
}

PolyMesh Polygons(rcContext& context, const rcConfig& config, rcCompactHeightfield& compact) {
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return nullptr;
    }
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return nullptr;
    }
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] != RC_NULL_AREA ? WalkableFlag : 0;
    }
    return polygons;
}

// No height detail: every walkable surface is the flat top of a box, so the
// polygons' own vertices already carry the surface heights.
Result<dtNavMesh*, std::string> CreateTile(const rcConfig& config, const NavigationSettings& settings,
                                           const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return Failure("the polygon mesh is too large for one tile (" + std::to_string(polygons.nverts) + " vertices)");
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (mesh == nullptr || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return Failure(std::string("the navmesh tile could not be set up"));
    }
    return mesh;
}

} // namespace

Result<std::unique_ptr<NavMesh>, std::string> NavMeshBuilder::Build(const std::vector<NavBox>& grounds,
                                                                    const std::vector<NavBox>& obstacles,
                                                                    const NavigationSettings& settings) {
    if (grounds.empty()) {
        return std::unique_ptr<NavMesh>();
    }
    rcContext context(false);
    const rcConfig config = MakeConfig(grounds, settings);
    Heightfield solid = Rasterize(context, config, grounds);
    CompactHeightfield compact =
        solid ? Compact(context, config, settings, *solid, Cuts(grounds, obstacles, settings)) : nullptr;
    solid.reset();
    PolyMesh polygons = compact ? Polygons(context, config, *compact) : nullptr;
    if (!polygons) {
        return Failure(std::string("voxelising the ground failed"));
    }
    if (polygons->npolys == 0) {
        return std::unique_ptr<NavMesh>();
    }
    compact.reset();
    Result<dtNavMesh*, std::string> tile = CreateTile(config, settings, *polygons);
    if (!tile) {
        return Failure(std::move(tile).Error());
    }
    auto mesh = std::make_unique<NavMesh>(*tile, polygons->npolys, settings.maxSearchNodes);
    if (!mesh->IsValid()) {
        return Failure(std::string("the navmesh query could not be set up"));
    }
    return mesh;
}

} // namespace engine
