#pragma once

#include <exception>
#include <string_view>

namespace engine {

// One error line for a handler that threw, naming where it was delivered from
// (an event's or message's name). The raise or publish then goes on with the
// next handler: one broken listener must not keep the others from hearing.
void ReportHandlerFailure(std::string_view source, const std::exception_ptr& failure);

} // namespace engine
