#pragma once

#include "Options.h"

#include <iosfwd>

// --check-assets: every scene and every template of the assets folder read and
// validated as a load would (the stored key registry of each scene included),
// without running anything. One line per problem on `out`; answers 0 when there
// is none, 1 otherwise.
class AssetCheck {
public:
    explicit AssetCheck(const Options& options) : _options(options) {}
    int Run(std::ostream& out);

private:
    const Options& _options;
};
