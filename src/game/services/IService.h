#pragma once

namespace nestwild::services {

// Marks the game's plain services: the registry holds one of each, by interface.
class IService {
public:
    virtual ~IService() = default;

protected:
    IService() = default;
    IService(const IService&) = default;
    IService& operator=(const IService&) = default;
};

} // namespace nestwild::services
