#pragma once
// Base of commands, proxies and mediators: sends through the one facade.
#include <any>
#include <string>

#include "engine/mvc/Notification.h"

namespace engine {

class Facade;

class Notifier {
public:
    virtual ~Notifier() = default;

    void SendNotification(const std::string& name, std::any body = {}, const std::string& type = {});
    static Facade& GetFacade();
};

}  // namespace engine
