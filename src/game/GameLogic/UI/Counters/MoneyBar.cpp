/*
 * Shows the coin count on a label in abbreviated form, once at creation and again on each change
 * event.
 */
#include "GameLogic/UI/Counters/MoneyBar.h"

#include "GameLogic/UI/Utils/AbbrevationUtility.h"
#include "Infrastructure/GameVariables/IGameVariables.h"
#include "Infrastructure/Services/RequireService.h"

#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/Label.h"

void MoneyBar::Reflect(engine::FieldVisitor& visitor) {
    Component::Reflect(visitor);
    visitor.Field("_text", _text);
}

void MoneyBar::OnCreate() {
    _gameVariables = &RequireService<IGameVariables>("IGameVariables");
    if (!_text) {
        // Not fatal: Show skips an empty label, so creation carries on.
        engine::Log::EngineError("MoneyBar on '" + Owner().Name() + "' has no _text: it shows nothing");
    }
    // The event brings later changes only; without this call the label would keep its earlier text
    // until the count next changed.
    Show(_gameVariables->CoinsCount());
    // The counter lives as long as its overlay; the subscription goes with it.
    Listen(_gameVariables->ChangeCoinsCountEvent, [this](int count) { Show(count); });
}

void MoneyBar::Show(int count) {
    if (engine::Label* label = _text.Get()) {
        label->SetText(AbbrevationUtility::AbbreviateNumber(static_cast<float>(count)));
    }
}
