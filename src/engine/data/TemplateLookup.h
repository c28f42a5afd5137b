#pragma once

#include "engine/core/LoadError.h"

#include <string>

namespace engine {

struct BuildPlan;

// How the validate stage reaches other templates: the plans of templates that a
// file instantiates, and whether the template that a TemplateRef names exists.
class TemplateLookup {
public:
    enum class Status { FOUND, MISSING, CYCLE, BROKEN };

    struct Lookup {
        Status status = Status::MISSING;
        const BuildPlan* plan = nullptr; // FOUND
        LoadError error;                 // BROKEN: the error in the template's own file
    };

    virtual ~TemplateLookup() = default;
    // `path` already stays inside the templates folder.
    virtual Lookup FindTemplate(const std::string& path) = 0;
    // Only checked, never loaded: a spawner's template may name the spawner's own template.
    virtual bool TemplateExists(const std::string& path) const = 0;
};

} // namespace engine
