#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"

#include <algorithm>

namespace engine {

std::vector<Canvas*>& Canvas::Enabled() {
    // Kept by OnEnable/OnDisable, so a press never searches the scene for UI.
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Canvas::Reflect(FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("screenSpace", _screenSpace);
    visitor.Field("sortOrder", _sortOrder);
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

Canvas* Canvas::Of(const SceneObject& element) {
    return element.GetInParents<Canvas>();
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Enabled()) {
        if (!canvas->IsActiveAndEnabled()) {
            continue;
        }
        // A nested canvas is drawn with the tree it sits in.
        const SceneObject* parent = canvas->Owner().Parent();
        if (parent == nullptr || parent->GetInParents<Canvas>() == nullptr) {
            roots.push_back(canvas);
        }
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->_sortOrder < b->_sortOrder; });
    return roots;
}

} // namespace engine
