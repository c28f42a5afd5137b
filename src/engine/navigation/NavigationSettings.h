#pragma once

#include <glm/vec3.hpp>

namespace engine {

// How the navmesh is voxelised and how agents are placed on it. The mesh is built
// for one agent size: walls are pulled back by agentRadius, so agents of that
// radius keep their whole body off obstacles.
struct NavigationSettings {
    float cellSize = 0.3f;
    // Vertical voxel size; surfaces come out within about one cell of their true height.
    float cellHeight = 0.2f;
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlopeDegrees = 45.0f;
    // Watershed regions give fewer, better shaped polygons; monotone builds faster.
    bool monotoneRegions = false;
    // How far from a point the mesh is searched when a destination, a warp or a
    // placement is snapped onto it; farther than this the point is refused.
    glm::vec3 snapHalfExtents{2.0f, 2.0f, 2.0f};
    // Crowd slots to start with; the crowd doubles when they run out.
    int crowdCapacity = 64;
    // Sizes the crowd's neighbour grid; larger agents still walk, they just see
    // neighbours through a grid made for smaller ones.
    float maxAgentRadius = 1.0f;
    // Search nodes of the synchronous path planner.
    int maxSearchNodes = 4096;
};

} // namespace engine
