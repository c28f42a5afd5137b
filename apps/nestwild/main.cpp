#include "engine/platform/Log.h"

int main() {
    engine::Log::Info("nestwild");
    return 0;
}
