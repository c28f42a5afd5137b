#pragma once

namespace nestwild::utils {

// Every MonoSingleton<T> slot that has been filled, so that a test's fresh start
// (and a relaunch in tests) can empty them all without each singleton class
// having to be listed somewhere. A slot signs up the first time it is filled.
class MonoSingletonSlots {
public:
    using Reset = void (*)();

    static void SignUp(Reset reset);
    // Empties every slot that signed up.
    static void ResetAll();
};

} // namespace nestwild::utils
