/*
 * Joins the server's Url and the path as they stand, adding no separator.
 */
#include "kit/backend/ServerAddress.h"

#include "engine/async/Runtime.h"

namespace Ostrel {

std::string ServerAddress::Expand(std::string_view address) {
    return (address.starts_with('/') ? Engine::Service<ServerAddress>().Url : "") + std::string(address);
}

}
