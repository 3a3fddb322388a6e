#pragma once
// Base of commands, proxies and mediators: sends through the one facade.
#include <any>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/mvc/Notification.h"

namespace engine {

class Facade;

class Notifier {
public:
    virtual ~Notifier() = default;

    void SendNotification(std::string_view name, std::any body = {}, const std::string& type = {});
    /// A string literal body travels as a std::string.
    template <std::size_t N>
    void SendNotification(std::string_view name, const char (&body)[N], const std::string& type = {}) {
        SendNotification(name, std::any(std::string(body)), type);
    }
    static Facade& GetFacade();
};

}  // namespace engine
