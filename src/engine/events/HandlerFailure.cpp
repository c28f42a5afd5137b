/*
 * Turns a caught exception into one engine error line, rethrowing it locally because an
 * exception_ptr gives no access to what it holds until it is thrown again.
 */
#include "engine/events/HandlerFailure.h"

#include "engine/base/Log.h"

#include <string>

namespace engine {

void ReportHandlerFailure(std::string_view source, const std::exception_ptr& failure) {
    std::string line = "A handler of ";
    line += source;
    line += " threw: ";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        line += error.what();
    } catch (...) {
        line += "an exception of unknown type";
    }
    Log::EngineError(line);
}

} // namespace engine
