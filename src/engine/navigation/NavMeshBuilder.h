#pragma once

#include "engine/base/Result.h"
#include "engine/navigation/NavBox.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Voxelises ground and obstacle boxes into a single-tile navmesh. The stages are
// Recast's: rasterise the ground, filter spans, compact, cut the obstacle
// footprints out, erode by the agent radius, regions, contours, polygons.
class NavMeshBuilder {
public:
    // A null mesh when there is nothing walkable (no ground, or ground too small
    // to keep after erosion); an error when a stage fails.
    static Result<std::unique_ptr<NavMesh>, std::string>
    Build(const std::vector<NavBox>& grounds, const std::vector<NavBox>& obstacles, const NavigationSettings& settings);
};

} // namespace engine
