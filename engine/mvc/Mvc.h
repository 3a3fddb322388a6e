#pragma once
// The MVC framework in one include.
#include "engine/mvc/BodySummary.h"
#include "engine/mvc/Command.h"
#include "engine/mvc/Facade.h"
#include "engine/mvc/Mediator.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"
#include "engine/mvc/Proxy.h"
