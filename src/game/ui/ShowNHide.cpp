/*
 * Exposes the timings, curve and methods that the show/hide variants share; a variant with fields
 * of its own calls this Reflect first and then adds them.
 */
#include "ui/ShowNHide.h"

#include "engine/data/FieldVisitor.h"

namespace nestwild::ui {

void ShowNHide::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_showTime", _showTime);
    visitor.Field("_hideTime", _hideTime);
    visitor.Field("_moveCurve", _moveCurve);
    visitor.Method("Show", &ShowNHide::Show);
    visitor.Method("Hide", &ShowNHide::Hide);
}

} // namespace nestwild::ui
