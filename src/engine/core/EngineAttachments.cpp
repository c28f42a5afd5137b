#include "engine/core/EngineAttachments.h"

namespace engine {

EngineAttachments::~EngineAttachments() {
    // One at a time from the back: an attachment that reaches an older one while it
    // is freed still finds it.
    while (!_attachments.empty()) {
        std::unique_ptr<HolderBase> newest = std::move(_attachments.back().holder);
        _attachments.pop_back();
        newest.reset();
    }
}

} // namespace engine
