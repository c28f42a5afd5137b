#pragma once

#include "engine/core/TypeKey.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {

// State that a client of the engine keeps per engine rather than per process (the
// game's services, its one-instance slots, its registries), one object per type.
// The engine owns them and frees them after every object and routine is gone,
// newest first, so what an OnDestroy or a stopped routine still reaches is alive
// and what was built from an earlier attachment goes before it. Two engines in one
// process never share one, and a new engine starts with none, as a relaunch does.
class EngineAttachments {
public:
    EngineAttachments() = default;
    ~EngineAttachments();
    EngineAttachments(const EngineAttachments&) = delete;
    EngineAttachments& operator=(const EngineAttachments&) = delete;

    // The attachment of type T, default-constructed on first use.
    template <class T> T& Get() {
        if (T* found = Find<T>()) {
            return *found;
        }
        auto created = std::make_unique<Holder<T>>();
        T& value = created->value;
        _attachments.push_back({TypeKeyOf<T>(), std::move(created)});
        return value;
    }

    // Null until something asked for T; never creates it.
    template <class T> T* Find() const {
        for (const Attachment& attachment : _attachments) {
            if (attachment.key == TypeKeyOf<T>()) {
                return &static_cast<Holder<T>*>(attachment.holder.get())->value;
            }
        }
        return nullptr;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder final : HolderBase {
        T value{};
    };
    struct Attachment {
        TypeKey key;
        std::unique_ptr<HolderBase> holder;
    };

    std::vector<Attachment> _attachments;
};

} // namespace engine
