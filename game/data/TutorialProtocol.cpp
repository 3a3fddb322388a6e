/*
 * Logs a fixed marker for a request without reading its data, and throws for a response.
 */
#include "game/data/TutorialProtocol.h"

#include <stdexcept>

#include "engine/io/Log.h"

void TutorialProtocol::Request(const TutorialProtocolData&) { engine::Log::Info("@@@@"); }

void TutorialProtocol::Response() { throw std::logic_error("TutorialProtocol::Response is not implemented"); }
