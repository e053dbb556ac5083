#pragma once

#include "server/Content.h"
#include "server/Server.h"

namespace server {

/// The REST service without its transport: finds a request's endpoint, checks who may call it, and runs it as
/// one transaction. Usable from any thread.
class Service {
public:
    Service(const Options& options, const Content& content, Books& books, std::string address);

    Reply answer(const Request& request) const;

private:
    const Options& options;
    const Content& content;
    Books& books;
    std::string address;
};

} // namespace server
