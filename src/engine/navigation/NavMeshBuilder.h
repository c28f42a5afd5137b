#pragma once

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
    // Null when there is nothing walkable (no ground, or ground too small to keep
    // after erosion), and also when a stage fails, which sets `error`.
    static std::unique_ptr<NavMesh> Build(const std::vector<NavBox>& grounds, const std::vector<NavBox>& obstacles,
                                          const NavigationSettings& settings, std::string& error);
};

} // namespace engine
