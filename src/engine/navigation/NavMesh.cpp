/*
 * Owns a Detour navmesh with a query and a filter over it, and snaps points onto its surface. The
 * constructor takes over the mesh and binds the query to it; Nearest uses that query unchecked, so
 * IsValid has to be true first.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/common.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <type_traits>

namespace engine {

// Nearest lets Detour write straight into a NavPolygon, so the two types have to be identical.
static_assert(std::is_same_v<NavPolygon, dtPolyRef>, "NavPolygon must match Detour's poly ref");

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh(dtNavMesh* mesh, int polygonCount, int maxSearchNodes)
    : _mesh(mesh), _query(dtAllocNavMeshQuery()), _filter(std::make_unique<dtQueryFilter>()),
      _polygonCount(polygonCount) {
    _valid = _query != nullptr && dtStatusSucceed(_query->init(_mesh.get(), maxSearchNodes));
}

// Members die in reverse order of declaration, so the query goes before the mesh it was
// initialised with.
NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Nearest(const glm::vec3& point, const glm::vec3& halfExtents) const {
    NavPoint found;
    float nearest[3];
    const dtStatus status = _query->findNearestPoly(glm::value_ptr(point), glm::value_ptr(halfExtents), _filter.get(),
                                                    &found.polygon, nearest);
    if (dtStatusFailed(status) || found.polygon == 0) {
        return std::nullopt;
    }
    found.position = {nearest[0], nearest[1], nearest[2]};
    // Detour picks polygons whose bounds touch the box, so the point it returns
    // may lie well outside it (beside a diagonal hole, say).
    const glm::vec3 offset = glm::abs(found.position - point);
    // With half extents of 2, a point 2.5 away along x is refused and one exactly 2 away is kept.
    if (offset.x > halfExtents.x || offset.y > halfExtents.y || offset.z > halfExtents.z) {
        return std::nullopt;
    }
    return found;
}

} // namespace engine
