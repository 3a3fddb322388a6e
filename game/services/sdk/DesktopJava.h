#pragma once
// The desktop stand-in for a Java machine: there is none, so every call is written to the events log
// ("sdk") with its texts masked (keys and unit ids never appear whole), objects are empty tokens, queries
// answer false, and nothing ever calls back.
#include "game/services/sdk/JavaInterop.h"

class DesktopJava : public IJavaInterop {
public:
    JavaRef CurrentActivity() override;
    JavaRef NewObject(const std::string& className, const std::string& signature,
                      const std::vector<JavaValue>& args) override;
    JavaValue CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                         const std::vector<JavaValue>& args) override;
    JavaValue Call(const JavaRef& object, const std::string& method, const std::string& signature,
                   const std::vector<JavaValue>& args) override;
    void SetStaticBool(const std::string& className, const std::string& field, bool value) override;
    JavaValue GetStaticField(const std::string& className, const std::string& field,
                             const std::string& signature) override;
    JavaRef Proxy(const std::string& interfaceName, ProxyHandler handler) override;
    JavaRef Runnable(std::function<void()> run) override;
};
