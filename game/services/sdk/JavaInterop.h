#pragma once
// The game's reach into a Java virtual machine: objects made and called by class, method and JNI
// signature, static calls and fields, the current activity, Java interface proxies whose methods call
// back into the game, and runnables. The ad SDK wrappers and the host bridge (JavaHostActivity) are
// written against this; on a device (and in the JVM tests) it is the JNI implementation, on the desktop
// a stand-in that writes every call to the events log.
//
//   JavaRef ad = java.NewObject("com/quenta/ads/TolvarBannerAd", "(Ljava/lang/String;)V", {unitId});
//   java.Call(ad, "load", "()V", {});
//
// Proxy handlers and runnables run on the Java thread that calls them, never queued: their owners move
// work onto the main thread themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

/// A Java object held by the game; the reference is released with the last copy.
class JavaObject {
public:
    virtual ~JavaObject() = default;
};
using JavaRef = std::shared_ptr<JavaObject>;

/// What crosses into Java as an argument, and what comes back from a call or into a proxy method. Floats
/// are results only ("F"); long arrays ("[J") arguments only.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, float, std::string, std::vector<std::string>,
                               std::vector<std::int64_t>, JavaRef>;

class IJavaInterop {
public:
    /// A proxy method call: the Java method's name and its arguments (ints, texts, booleans, objects).
    using ProxyHandler = std::function<void(const std::string& method, const std::vector<JavaValue>& args)>;

    virtual ~IJavaInterop() = default;

    /// The host's current activity; null when there is none.
    virtual JavaRef CurrentActivity() = 0;
    /// `className` in slash form ("com/quenta/ads/TolvarBannerAd"); null when it cannot be made.
    virtual JavaRef NewObject(const std::string& className, const std::string& signature,
                              const std::vector<JavaValue>& args) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                                 const std::vector<JavaValue>& args) = 0;
    virtual JavaValue Call(const JavaRef& object, const std::string& method, const std::string& signature,
                           const std::vector<JavaValue>& args) = 0;
    virtual void SetStaticBool(const std::string& className, const std::string& field, bool value) = 0;
    /// The static field `field` of JNI type `signature` ("Z", "I", "F", a text or an object).
    virtual JavaValue GetStaticField(const std::string& className, const std::string& field,
                                     const std::string& signature) = 0;
    /// An object implementing the Java interface `interfaceName` (dotted form) whose every method calls
    /// `handler`; void methods only.
    virtual JavaRef Proxy(const std::string& interfaceName, ProxyHandler handler) = 0;
    /// A java.lang.Runnable that runs `run` once.
    virtual JavaRef Runnable(std::function<void()> run) = 0;
};

/// Argument helpers for proxy handlers: the value at `i` when it has that type, otherwise the default.
std::string JavaText(const std::vector<JavaValue>& args, std::size_t i);
std::int32_t JavaInt(const std::vector<JavaValue>& args, std::size_t i);
