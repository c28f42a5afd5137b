#pragma once

#include "boot/IExitableState.h"
#include "boot/IPayloadedState.h"
#include "boot/IState.h"

#include "engine/core/Ref.h"

#include <cassert>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace nestwild::services {
class AllServices;
} // namespace nestwild::services

namespace engine {
class Engine;
} // namespace engine

namespace nestwild::boot {

class LoadingCurtain;
class SceneLoader;

// The game's top-level states: boot, load the level, then the game loop for the
// rest of the process. The previous state always exits before the next one
// enters, and the next one is already the active state while it enters, so a
// transition started inside an Enter exits that state at once.
class GameStateMachine {
public:
    // Builds the three states; building the first one registers every service.
    GameStateMachine(engine::Engine& engine, SceneLoader& sceneLoader, engine::Ref<LoadingCurtain> loadingCurtain,
                     services::AllServices& services);
    ~GameStateMachine();
    GameStateMachine(const GameStateMachine&) = delete;
    GameStateMachine& operator=(const GameStateMachine&) = delete;

    template <class TState> void Enter() {
        static_assert(std::is_base_of_v<IState, TState>, "Enter() takes a state without payload");
        ChangeState<TState>()->Enter();
    }

    template <class TState, class TPayload> void Enter(TPayload payload) {
        static_assert(std::is_base_of_v<IPayloadedState<TPayload>, TState>, "the state takes this payload");
        ChangeState<TState>()->Enter(std::move(payload));
    }

    // The state entered last; null before the first Enter.
    IExitableState* ActiveState() const { return _activeState; }

private:
    template <class TState> TState* ChangeState() {
        if (_activeState != nullptr) {
            _activeState->Exit();
        }
        TState* state = GetState<TState>();
        _activeState = state;
        return state;
    }

    template <class TState> TState* GetState() const {
        auto found = _states.find(std::type_index(typeid(TState)));
        assert(found != _states.end() && "the machine holds exactly its three states");
        return static_cast<TState*>(found->second.get());
    }

    template <class TState> void AddState(std::unique_ptr<TState> state) {
        _states.emplace(std::type_index(typeid(TState)), std::move(state));
    }

    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
    IExitableState* _activeState = nullptr;
};

} // namespace nestwild::boot
