#include "engine/core/Screen.h"

namespace engine {

// The logical size is fixed at compile time; it must stay portrait, because the
// HUD layouts are authored for a tall screen.
static_assert(Screen::Width() < Screen::Height(), "the logical screen is portrait");

} // namespace engine
