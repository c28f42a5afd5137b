/*
 * Draws an ImGui window that shows the scene's object tree and edits the chosen object in place.
 * Draw lays out the tree first and the selection below it, so a click that DrawTree stores in
 * _selected is already shown by DrawSelection in the same frame. DrawSelection changes the active
 * flag, transform and enabled flags through setters, then passes a FieldEditor to each component
 * whose header is open; reflection calls that editor back with the component's fields. Widgets
 * start from the live values each frame, so changes made by the running game show up too.
 */
#include "engine/render/DevSceneBrowser.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/data/EnumSlot.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/ListSlot.h"
#include "engine/data/RecordSlot.h"
#include "engine/data/ReferenceSlot.h"
#include "engine/data/ValueSlot.h"
#include "engine/math/Quaternion.h"

#include <glm/gtc/type_ptr.hpp>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

namespace engine {

namespace {

// One editor line per reflected field. Writing goes straight into the field, as
// the scene loader does; a component that derives state from a field at start
// sees the change the next time it reads it.
class FieldEditor final : public FieldVisitor {
protected:
    // Copies the name because a string_view need not end in a null character, which ImGui's labels
    // require. The pushed ID scopes whatever Edit draws, list elements included, so push and pop
    // must stay paired around it.
    void VisitField(std::string_view name, FieldSlot& slot) override {
        const std::string label(name);
        ImGui::PushID(label.c_str());
        Edit(label, slot);
        ImGui::PopID();
    }

private:
    // Picks a widget by the slot's kind. The kind is also the promise that As<T> or the cast in
    // that case fits the slot, so a kind and its type must change together. Most cases give ImGui
    // a pointer into the field itself, so no setter runs on an edit.
    void Edit(const std::string& label, FieldSlot& slot) {
        switch (slot.Kind()) {
        case FieldKind::BOOL:
            ImGui::Checkbox(label.c_str(), slot.As<bool>());
            break;
        case FieldKind::INT:
            ImGui::DragInt(label.c_str(), slot.As<int>());
            break;
        case FieldKind::FLOAT:
            ImGui::DragFloat(label.c_str(), slot.As<float>(), 0.01f);
            break;
        case FieldKind::STRING:
            ImGui::InputText(label.c_str(), slot.As<std::string>());
            break;
        case FieldKind::VECTOR2:
            ImGui::DragFloat2(label.c_str(), glm::value_ptr(*slot.As<glm::vec2>()), 0.01f);
            break;
        case FieldKind::VECTOR3:
            ImGui::DragFloat3(label.c_str(), glm::value_ptr(*slot.As<glm::vec3>()), 0.01f);
            break;
        case FieldKind::ROTATION: {
            glm::quat& rotation = *slot.As<glm::quat>();
            Vector3 degrees = ToEulerDegrees(rotation);
            // The quaternion is edited through a temporary set of Euler angles and written back
            // only on a change. Merely showing the field therefore never sends the stored rotation
            // through the conversion and its rounding.
            if (ImGui::DragFloat3(label.c_str(), glm::value_ptr(degrees), 0.5f)) {
                rotation = EulerDegrees(degrees);
            }
            break;
        }
        case FieldKind::COLOR: {
            Color& colour = *slot.As<Color>();
            // ColorEdit4 reads and writes four floats from this address, so r must be the first of
            // four adjacent channels.
            ImGui::ColorEdit4(label.c_str(), &colour.r);
            break;
        }
        case FieldKind::TEMPLATE:
            ImGui::InputText(label.c_str(), &slot.As<TemplateRef>()->path);
            break;
        case FieldKind::ENUM:
            EditEnum(label, static_cast<EnumSlot&>(slot));
            break;
        case FieldKind::REFERENCE: {
            // References are shown, not edited. A dynamic_cast of null yields null, so an empty
            // reference passes both casts and keeps the text "(none)".
            const Object* target = static_cast<ReferenceSlot&>(slot).Get();
            const auto* object = dynamic_cast<const SceneObject*>(target);
            const auto* component = dynamic_cast<const Component*>(target);
            std::string text = "(none)";
            if (object != nullptr) {
                text = object->Name();
            } else if (component != nullptr) {
                text = component->Owner().Name() + " / " + component->TypeName();
            } else if (target != nullptr) {
                text = "(transform)";
            }
            ImGui::LabelText(label.c_str(), "%s", text.c_str());
            break;
        }
        case FieldKind::LIST: {
            auto& list = static_cast<ListSlot&>(slot);
            // The label alone is the node's ID and the count is just display text, so a list stays
            // unfolded when its size changes.
            if (ImGui::TreeNode(label.c_str(), "%s (%zu)", label.c_str(), list.Size())) {
                for (std::size_t i = 0; i < list.Size(); ++i) {
                    // Elements go back through VisitField under their index, so the third one is
                    // labelled "2" and an element that is itself a list or record nests in the
                    // same way.
                    VisitField(std::to_string(i), list.Element(i));
                }
                ImGui::TreePop();
            }
            break;
        }
        case FieldKind::RECORD: {
            auto& record = static_cast<RecordSlot&>(slot);
            if (ImGui::TreeNode(label.c_str())) {
                // The record hands its own fields back to this same editor, which draws them
                // inside the open node. TreePop is due only when TreeNode returned true.
                record.Reflect(*this);
                ImGui::TreePop();
            }
            break;
        }
        case FieldKind::CURVE:
        case FieldKind::CALL:
        case FieldKind::CALLS:
            ImGui::LabelText(label.c_str(), "(authored in the scene file)");
            break;
        }
    }

    // An index outside the names, such as -1 or 3 with three names, is shown as "?" and highlights
    // no row; choosing a row then writes an index that is in range.
    static void EditEnum(const std::string& label, EnumSlot& slot) {
        const auto names = slot.Names();
        const int current = slot.Index();
        const std::string shown(current >= 0 && static_cast<std::size_t>(current) < names.size() ? names[current]
                                                                                                 : "?");
        if (ImGui::BeginCombo(label.c_str(), shown.c_str())) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                const std::string name(names[i]);
                if (ImGui::Selectable(name.c_str(), static_cast<int>(i) == current)) {
                    slot.SetIndex(static_cast<int>(i));
                }
            }
            ImGui::EndCombo();
        }
    }
};

} // namespace

void DevSceneBrowser::Draw(Engine& engine) {
    if (!_visible) {
        return;
    }
    ImGui::SetNextWindowPos(ImVec2(20.0f, 20.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(760.0f, 1100.0f), ImGuiCond_FirstUseEver);
    // Passing &_visible gives the window a close button that clears the flag. End is required even
    // when Begin returns false, as it does for a collapsed window; EndChild below follows the same
    // rule.
    if (!ImGui::Begin("Scene browser", &_visible)) {
        ImGui::End();
        return;
    }
    if (ImGui::BeginChild("hierarchy", ImVec2(0.0f, 420.0f), true)) {
        ForEachRoot(engine, [this](SceneObject& root) { DrawTree(root); });
    }
    ImGui::EndChild();
    if (SceneObject* selected = _selected.Get()) {
        DrawSelection(*selected);
    } else {
        ImGui::TextUnformatted("Choose an object above.");
    }
    ImGui::End();
}

// Draws one row and, if it is open, its children depth first. The object's address serves as the
// row's ID, so siblings with equal names unfold separately.
void DevSceneBrowser::DrawTree(SceneObject& object) {
    // With OpenOnArrow a single click on the name selects the object without unfolding it.
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.ChildCount() == 0) {
        flags |= ImGuiTreeNodeFlags_Leaf;
    }
    if (_selected.Get() == &object) {
        flags |= ImGuiTreeNodeFlags_Selected;
    }
    if (!object.ActiveInTree()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    }
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.Name().c_str());
    // Popped before the children are drawn, so each row decides its own colour. The test must
    // match the one before the push, or ImGui's style stack goes out of balance.
    if (!object.ActiveInTree()) {
        ImGui::PopStyleColor();
    }
    // This asks about the item drawn last, so it has to come before the recursion draws further
    // rows.
    if (ImGui::IsItemClicked()) {
        _selected = &object;
    }
    if (open) {
        for (int i = 0; i < object.ChildCount(); ++i) {
            DrawTree(object.Child(i));
        }
        // Leaf rows also report themselves open and need this pop, although their loop runs zero
        // times.
        ImGui::TreePop();
    }
}

void DevSceneBrowser::DrawSelection(SceneObject& object) {
    ImGui::Text("%s", object.Name().c_str());
    // This is the object's own flag, while the tree greys rows by ActiveInTree, so a ticked object
    // can still appear grey there.
    bool active = object.ActiveSelf();
    if (ImGui::Checkbox("active", &active)) {
        object.SetActive(active);
    }
    Transform& transform = object.GetTransform();
    glm::vec3 position = transform.LocalPosition();
    // The widget works on a copy, and the setter is called only when the value was changed;
    // rotation and scale below do likewise.
    if (ImGui::DragFloat3("position", glm::value_ptr(position), 0.01f)) {
        transform.SetLocalPosition(position);
    }
    Vector3 degrees = ToEulerDegrees(transform.LocalRotation());
    if (ImGui::DragFloat3("rotation", glm::value_ptr(degrees), 0.5f)) {
        transform.SetLocalRotation(EulerDegrees(degrees));
    }
    glm::vec3 scale = transform.LocalScale();
    if (ImGui::DragFloat3("scale", glm::value_ptr(scale), 0.01f)) {
        transform.SetLocalScale(scale);
    }
    FieldEditor editor;
    for (const auto& component : object.Components()) {
        // Keeps widgets of different components apart: each has an "enabled" box, and two
        // components may share a type name.
        ImGui::PushID(component.get());
        if (ImGui::CollapsingHeader(component->TypeName().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            bool enabled = component->Enabled();
            if (ImGui::Checkbox("enabled", &enabled)) {
                component->SetEnabled(enabled);
            }
            component->Reflect(editor);
        }
        ImGui::PopID();
    }
}

} // namespace engine
