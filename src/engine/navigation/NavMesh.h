#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A polygon reference of the navmesh (Detour's 32-bit poly ref).
using NavPolygon = std::uint32_t;

// A point on the navmesh and the polygon it lies on.
struct NavPoint {
    NavPolygon polygon = 0;
    glm::vec3 position{0.0f};
};

// A built navmesh with a query of its own. The crowd's query is read-only to us,
// and moving along the surface or planning a path needs a writable one.
class NavMesh {
public:
    // Takes a mesh already initialised with its tile.
    NavMesh(dtNavMesh* mesh, int polygonCount, int maxSearchNodes);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // False when the query could not be set up (no memory for its nodes).
    bool IsValid() const { return _valid; }
    int PolygonCount() const { return _polygonCount; }

    // The nearest point of the mesh, if it lies within `halfExtents` of `point`
    // on every axis (Detour answers success with a null polygon when none is near).
    std::optional<NavPoint> Nearest(const glm::vec3& point, const glm::vec3& halfExtents) const;

    dtNavMesh& Detour() const { return *_mesh; }
    dtNavMeshQuery& Query() const { return *_query; }
    const dtQueryFilter& Filter() const { return *_filter; }

private:
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    int _polygonCount;
    bool _valid = false;
};

} // namespace engine
