#pragma once
// The Java interop over JNI: the game's side of a Java machine that is already running (on a device the
// host's, in the tests one the test starts). The helper classes com.cellburst.jni.NativeProxy,
// NativeRunnable, HostMessages and HostReceiver (built from java/ next to this file) must be on the
// machine's class path.
//
//   JniInterop java(vm, activity);
//   if (!java.Ready()) ...;                     // the helper classes or their natives are missing
//   Services::SetJavaMachine(std::make_shared<JniInterop>(vm, activity));   // before boot: SDK and host on it
//
// Any thread may call in; a thread the machine does not know is attached as a daemon. Proxy handlers run
// on the Java thread that calls the proxy. A call whose arguments do not fit its signature, or that
// throws, is logged and answers nothing. This object must outlive every proxy and runnable it made.
#include <jni.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "game/services/sdk/JavaInterop.h"

class JniInterop : public IJavaInterop {
public:
    JniInterop(JavaVM* vm, jobject activity);
    ~JniInterop() override;
    JniInterop(const JniInterop&) = delete;
    JniInterop& operator=(const JniInterop&) = delete;

    bool Ready() const { return _ready; }

    JavaRef CurrentActivity() override { return _activity; }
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

    /// The calling thread's environment, attaching the thread when needed.
    JNIEnv* Env() const;
    /// A game-side reference to `object` (a new global reference; null stays null).
    JavaRef Wrap(JNIEnv* env, jobject object) const;

private:
    struct Peer;
    friend struct JniNatives;

    JavaValue Invoke(JNIEnv* env, jclass cls, jobject object, jmethodID id, const std::string& what,
                     const std::string& signature, const std::vector<JavaValue>& args);
    bool Failed(JNIEnv* env, const std::string& what) const;
    /// An object result or field as the game holds it: texts and text arrays copied, others wrapped.
    JavaValue ObjectValue(JNIEnv* env, const std::string& type, jobject o) const;
    jlong Keep(std::unique_ptr<Peer> peer);

    JavaVM* _vm;
    JavaRef _activity;
    jclass _proxyClass = nullptr;
    jclass _runnableClass = nullptr;
    jmethodID _proxyCreate = nullptr;
    jmethodID _runnableNew = nullptr;
    bool _ready = false;
    std::mutex _mutex;
    std::unordered_map<Peer*, std::unique_ptr<Peer>> _peers;
};
