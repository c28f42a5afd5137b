#pragma once

#include <functional>
#include <string>

namespace engine {

// One call listed in authored data ({"target": "#tabs/SwitchTabs", "method":
// "OpenTab", "arg": 2}), bound when the file is loaded: the target, the method
// and the argument are fixed then, and Invoke only makes the call.
class AuthoredCall {
public:
    AuthoredCall() = default;
    AuthoredCall(std::string method, std::function<bool()> call);

    bool IsBound() const { return static_cast<bool>(_call); }
    const std::string& MethodName() const { return _method; }

    // False when nothing is bound, or (with one error line) when the target is gone.
    bool Invoke() const;

private:
    std::string _method;
    std::function<bool()> _call;
};

} // namespace engine
