/*
 * Shows the coin count on a label. Creation draws the current count and then subscribes to the
 * change event, whose handler passes the new count to the same drawing step.
 */
#include "ui/MoneyBar.h"

#include "services/IGameVariables.h"
#include "services/RequireService.h"
#include "ui/AbbreviationUtility.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Label.h"

namespace nestwild::ui {

void MoneyBar::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_text", _text);
}

void MoneyBar::OnCreate() {
    _gameVariables = &services::RequireService<services::IGameVariables>(*this);
    if (!_text) {
        // Only reported, not fatal: the subscription is still made, and Show skips the missing
        // label each time.
        engine::Log::EngineError("MoneyBar on '" + Owner().Name() + "' has no _text: it shows nothing");
    }
    Show(_gameVariables->CoinsCount());
    // The counter lives as long as its overlay; the subscription goes with it.
    Listen(_gameVariables->ChangeCoinsCountEvent, [this](int count) { Show(count); });
}

void MoneyBar::Show(int count) {
    if (engine::Label* label = _text.Get()) {
        label->SetText(AbbreviationUtility::AbbreviateNumber(static_cast<float>(count)));
    }
}

} // namespace nestwild::ui
