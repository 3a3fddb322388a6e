#pragma once
// The shared loopback HTTP server, under the names the service tests use.
#include "common/TinyHttpServer.h"

namespace svctest {
using testhttp::BoundSocket;
using testhttp::Received;
using testhttp::Reply;
using testhttp::TinyServer;
}  // namespace svctest
