/*
 * Lets the game create Java objects, call methods, read fields and be called back, using class
 * names, JNI signatures and variant values. An outgoing call fetches the thread's environment,
 * opens a local frame, looks up class and member, checks the arguments against the parsed
 * signature and converts the result before the frame closes. For callbacks, a peer object is
 * stored under a mutex and its address is given to a Java helper, whose native methods bring it
 * back. Java exceptions are logged and cleared, and the caller gets an empty value or null.
 */
#include "game/services/jni/JniInterop.h"

#include <optional>

#include "engine/io/Log.h"

namespace {

// A Java object the game holds: one global reference, dropped with the last copy.
class JniObject final : public JavaObject {
public:
    // Takes over a global reference that already exists; Wrap creates it.
    JniObject(const JniInterop& owner, jobject global) : _owner(owner), _global(global) {}
    ~JniObject() override {
        // Env attaches the thread when necessary, so the last copy may be dropped on any thread.
        // The owner must still exist at that moment.
        if (JNIEnv* env = _owner.Env()) env->DeleteGlobalRef(_global);
    }
    jobject get() const { return _global; }

private:
    const JniInterop& _owner;
    jobject _global;
};

jobject Raw(const JavaRef& ref) {
    // Gives null for an empty reference and also for a JavaObject of another implementation.
    auto* o = dynamic_cast<JniObject*>(ref.get());
    return o ? o->get() : nullptr;
}

// FindClass wants slashes: "java.lang.String" becomes "java/lang/String". A name that already has
// slashes is unchanged.
std::string Slashed(std::string name) {
    for (char& c : name)
        if (c == '.') c = '/';
    return name;
}

// The parameter descriptors and the return descriptor of a method signature; none when malformed.
struct Signature {
    std::vector<std::string> params;
    std::string result;
};

// Reads one type descriptor at i and moves i behind it. In "(I[Ljava/lang/String;)V" with i = 2 it
// skips the bracket, finds the semicolon at 20, returns "[Ljava/lang/String;" and leaves i at 21,
// on the closing parenthesis. After a failure i may have moved, so callers give up then.
std::optional<std::string> NextType(const std::string& sig, std::size_t& i) {
    std::size_t start = i;
    while (i < sig.size() && sig[i] == '[') ++i;
    if (i >= sig.size()) return std::nullopt;
    if (sig[i] == 'L') {
        std::size_t end = sig.find(';', i);
        if (end == std::string::npos) return std::nullopt;
        i = end + 1;
    } else if (std::string("ZBCSIJFDV").find(sig[i]) != std::string::npos) {
        ++i;
    } else {
        return std::nullopt;
    }
    return sig.substr(start, i - start);
}

std::optional<Signature> Parse(const std::string& sig) {
    if (sig.empty() || sig[0] != '(') return std::nullopt;
    Signature out;
    std::size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        auto t = NextType(sig, i);
        // NextType accepts V because a result may be void; a parameter may not.
        if (!t || *t == "V") return std::nullopt;
        out.params.push_back(*t);
    }
    if (i >= sig.size()) return std::nullopt;
    ++i;
    auto r = NextType(sig, i);
    // The result has to be the last thing in the text: "()VI" is refused.
    if (!r || i != sig.size()) return std::nullopt;
    out.result = *r;
    return out;
}

constexpr const char* kString = "Ljava/lang/String;";
constexpr const char* kStringArray = "[Ljava/lang/String;";

// One argument as the parameter `type` wants it; false when the value does not fit.
bool ToJava(JNIEnv* env, const std::string& type, const JavaValue& value, jvalue& out) {
    // Types must match exactly; a bool is not taken for an int or the other way round.
    if (type == "Z") {
        const bool* b = std::get_if<bool>(&value);
        if (!b) return false;
        out.z = *b ? JNI_TRUE : JNI_FALSE;
        return true;
    }
    if (type == "I") {
        const std::int32_t* v = std::get_if<std::int32_t>(&value);
        if (!v) return false;
        out.i = *v;
        return true;
    }
    // Leaves objects and arrays; the remaining primitives, such as J or F, are not supported as
    // arguments.
    if (type[0] != 'L' && type[0] != '[') return false;
    // An empty value means Java null for any object or array type. It is tested first because the
    // typed branches below would refuse it.
    if (std::holds_alternative<std::monostate>(value)) {
        out.l = nullptr;
        return true;
    }
    if (type == kString) {
        const std::string* s = std::get_if<std::string>(&value);
        if (!s) return false;
        // The new local reference is not freed here. It belongs to the frame the caller has opened
        // and goes away with it.
        out.l = env->NewStringUTF(s->c_str());
        return out.l != nullptr;
    }
    if (type == kStringArray) {
        const auto* v = std::get_if<std::vector<std::string>>(&value);
        if (!v) return false;
        jclass stringClass = env->FindClass("java/lang/String");
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(v->size()), stringClass, nullptr);
        for (std::size_t k = 0; array && k < v->size(); ++k)
            env->SetObjectArrayElement(array, static_cast<jsize>(k), env->NewStringUTF((*v)[k].c_str()));
        out.l = array;
        return array != nullptr;
    }
    if (type == "[J") {
        const auto* v = std::get_if<std::vector<std::int64_t>>(&value);
        if (!v) return false;
        jlongArray array = env->NewLongArray(static_cast<jsize>(v->size()));
        if (!array) return false;
        // jlong and std::int64_t can be different types of the same size, so the values are copied
        // rather than the pointer cast.
        std::vector<jlong> longs(v->begin(), v->end());
        env->SetLongArrayRegion(array, 0, static_cast<jsize>(longs.size()), longs.data());
        out.l = array;
        return true;
    }
    // Any other object or array type takes a JavaRef, and an empty one passes null. The object's
    // class is not compared with the descriptor.
    const JavaRef* ref = std::get_if<JavaRef>(&value);
    if (!ref) return false;
    out.l = Raw(*ref);
    return true;
}

std::string FromJava(JNIEnv* env, jstring s) {
    // Java null becomes an empty text, so callers cannot tell the two apart.
    if (!s) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars ? chars : "";
    if (chars) env->ReleaseStringUTFChars(s, chars);
    return out;
}

std::vector<std::string> FromJava(JNIEnv* env, jobjectArray a) {
    std::vector<std::string> out;
    jsize n = a ? env->GetArrayLength(a) : 0;
    // Stops at a pending exception, since further JNI calls are not allowed then; what was read so
    // far is returned.
    for (jsize i = 0; i < n && !env->ExceptionCheck(); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(a, i));
        out.push_back(FromJava(env, s));
        // Freed in each round, so that a long array does not fill the local reference table.
        if (s) env->DeleteLocalRef(s);
    }
    return out;
}

// Keeps a thread's local references from piling up: native threads never return to Java to free them.
class LocalFrame {
public:
    // When the push fails there is no frame to pop, so the result is remembered to keep push and
    // pop in balance.
    LocalFrame(JNIEnv* env, jint capacity) : _env(env), _ok(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        // Frees every local reference made since the push. Whatever has to survive must be a
        // global reference or a C++ value by now.
        if (_ok) _env->PopLocalFrame(nullptr);
    }
    bool ok() const { return _ok; }

private:
    JNIEnv* _env;
    bool _ok;
};

}  // namespace

// The native side of one Java helper object: a proxy fills handler, a runnable fills run. Its
// address travels through Java as a long, so it must not move while Java may use it.
struct JniInterop::Peer {
    JniInterop* owner = nullptr;
    ProxyHandler handler;
    std::function<void()> run;
};

// The natives of the helper classes.
struct JniNatives {
    // A proxy method's argument: boxed ints and booleans, texts, null, or any other object.
    static JavaValue Value(JNIEnv* env, const JniInterop& owner, jobject a) {
        if (!a) return std::monostate{};
        jclass stringClass = env->FindClass("java/lang/String");
        if (env->IsInstanceOf(a, stringClass)) return FromJava(env, static_cast<jstring>(a));
        jclass integerClass = env->FindClass("java/lang/Integer");
        if (env->IsInstanceOf(a, integerClass)) {
            // An Integer is unboxed through its own intValue method, as JNI has no direct access
            // to boxed values.
            jint v = env->CallIntMethod(a, env->GetMethodID(integerClass, "intValue", "()I"));
            if (env->ExceptionCheck()) env->ExceptionClear();
            return static_cast<std::int32_t>(v);
        }
        jclass booleanClass = env->FindClass("java/lang/Boolean");
        if (env->IsInstanceOf(a, booleanClass)) {
            jboolean v = env->CallBooleanMethod(a, env->GetMethodID(booleanClass, "booleanValue", "()Z"));
            if (env->ExceptionCheck()) env->ExceptionClear();
            return v == JNI_TRUE;
        }
        // Other boxes, such as Long, also end up here as objects. Wrap makes a global reference,
        // so the handler may keep the value after the call.
        return owner.Wrap(env, a);
    }

    // Called for each method call on a proxy. The peer stays in the map afterwards, so the same
    // handler serves any number of calls, on whichever threads Java uses.
    static void JNICALL Invoke(JNIEnv* env, jclass, jlong peer, jstring method, jobjectArray args) {
        auto* p = reinterpret_cast<JniInterop::Peer*>(peer);
        if (!p || !p->handler) return;
        std::vector<JavaValue> values;
        jsize n = args ? env->GetArrayLength(args) : 0;
        // Value needs up to four local references per argument: the argument itself and three
        // classes. Two arguments give 16 + 8 = 24.
        LocalFrame frame(env, 16 + 4 * n);
        for (jsize i = 0; i < n; ++i) {
            jobject a = env->GetObjectArrayElement(args, i);
            values.push_back(Value(env, *p->owner, a));
            if (a) env->DeleteLocalRef(a);
        }
        std::string name = FromJava(env, method);
        // A C++ exception must not pass through a native method into Java, so it ends here as a
        // log line.
        try {
            p->handler(name, values);
        } catch (const std::exception& e) {
            engine::Log::Error("[Java] proxy method " + name + " failed: " + e.what());
        } catch (...) {
            engine::Log::Error("[Java] proxy method " + name + " failed");
        }
    }

    static void JNICALL Run(JNIEnv*, jclass, jlong peer) {
        auto* p = reinterpret_cast<JniInterop::Peer*>(peer);
        if (!p) return;
        JniInterop* owner = p->owner;
        std::function<void()> run;
        {
            // The function is moved out under the lock and run after it is released, because it
            // may itself call Proxy or Runnable, and Keep takes the same mutex.
            std::lock_guard lock(owner->_mutex);
            auto it = owner->_peers.find(p);
            if (it == owner->_peers.end()) return;
            run = std::move(p->run);
            // A runnable works once: this destroys the peer, so p must not be used from here on.
            owner->_peers.erase(it);
        }
        try {
            if (run) run();
        } catch (...) {
            engine::Log::Error("[Java] a runnable failed");
        }
    }
};

JniInterop::JniInterop(JavaVM* vm, jobject activity) : _vm(vm) {
    JNIEnv* env = Env();
    if (!env) {
        engine::Log::Error("[Java] no Java machine to attach to");
        return;
    }
    if (activity) _activity = Wrap(env, activity);
    jclass proxy = env->FindClass("com/cellburst/jni/NativeProxy");
    // Skipped when the first lookup failed, because FindClass must not be called with its
    // exception still pending.
    jclass runnable = proxy ? env->FindClass("com/cellburst/jni/NativeRunnable") : nullptr;
    // Failed comes first in the condition, so that a pending exception is logged and cleared
    // before returning.
    if (Failed(env, "the helper classes com.cellburst.jni.*") || !proxy || !runnable) return;
    // FindClass gives local references, which do not outlast the current native call. Proxy and
    // Runnable need the classes later and on other threads, hence the global ones.
    _proxyClass = static_cast<jclass>(env->NewGlobalRef(proxy));
    _runnableClass = static_cast<jclass>(env->NewGlobalRef(runnable));
    // The J in both signatures is the peer's address, which the helper hands back through invoke0
    // or run0.
    _proxyCreate = env->GetStaticMethodID(_proxyClass, "create", "(Ljava/lang/String;J)Ljava/lang/Object;");
    _runnableNew = env->GetMethodID(_runnableClass, "<init>", "(J)V");
    const JNINativeMethod proxyNatives[] = {
        {const_cast<char*>("invoke0"), const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
         reinterpret_cast<void*>(&JniNatives::Invoke)}};
    const JNINativeMethod runnableNatives[] = {
        {const_cast<char*>("run0"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&JniNatives::Run)}};
    bool registered = env->RegisterNatives(_proxyClass, proxyNatives, 1) == 0 &&
                      env->RegisterNatives(_runnableClass, runnableNatives, 1) == 0;
    // Proxy and Runnable return null unless this holds; the other calls do not depend on the
    // helper classes.
    _ready = !Failed(env, "the natives of com.cellburst.jni.*") && registered && _proxyCreate && _runnableNew;
}

JniInterop::~JniInterop() {
    // Dropped while this object is still whole, because the reference's destructor calls Env on
    // it. References held elsewhere must be gone by then too.
    _activity.reset();
    if (JNIEnv* env = Env()) {
        if (_proxyClass) env->DeleteGlobalRef(_proxyClass);
        if (_runnableClass) env->DeleteGlobalRef(_runnableClass);
    }
}

JNIEnv* JniInterop::Env() const {
    if (!_vm) return nullptr;
    void* env = nullptr;
    jint state = _vm->GetEnv(&env, JNI_VERSION_1_6);
    // A thread Java does not know is attached on first use and stays attached. As a daemon it does
    // not hold up the shutdown of the Java machine.
    if (state == JNI_EDETACHED && _vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
    // Other states, such as an unsupported JNI version, give no environment, and callers then
    // return empty.
    if (state != JNI_OK && state != JNI_EDETACHED) return nullptr;
    return static_cast<JNIEnv*>(env);
}

JavaRef JniInterop::Wrap(JNIEnv* env, jobject object) const {
    if (!object) return nullptr;
    // Adds a global reference of its own; the one passed in remains the caller's to free.
    return std::make_shared<JniObject>(*this, env->NewGlobalRef(object));
}

// True when an exception was pending, which is then logged and cleared. To be asked after each JNI
// step that can throw, before the next one.
bool JniInterop::Failed(JNIEnv* env, const std::string& what) const {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Has to come before the calls below, which are not allowed while an exception is pending.
    env->ExceptionClear();
    std::string text = "exception";
    if (thrown) {
        jclass objectClass = env->FindClass("java/lang/Object");
        jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
        auto s = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
        // toString can throw as well; that exception is cleared too, and the text stays
        // "exception".
        if (env->ExceptionCheck()) env->ExceptionClear();
        else text = FromJava(env, s);
        env->DeleteLocalRef(thrown);
    }
    engine::Log::Error("[Java] " + what + ": " + text);
    return true;
}

// Shared by Call and CallStatic, which have already opened a local frame and found the method id.
// A null object selects the static form.
JavaValue JniInterop::Invoke(JNIEnv* env, jclass cls, jobject object, jmethodID id, const std::string& what,
                             const std::string& signature, const std::vector<JavaValue>& args) {
    auto sig = Parse(signature);
    if (!sig) {
        engine::Log::Error("[Java] " + what + ": malformed signature " + signature);
        return {};
    }
    // JNI reads as many values as the method has parameters, whatever the array holds. One
    // argument for "(II)V" would make it read past the end, so the counts must agree.
    if (sig->params.size() != args.size()) {
        engine::Log::Error("[Java] " + what + ": " + std::to_string(args.size()) + " arguments for " + signature);
        return {};
    }
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!ToJava(env, sig->params[i], args[i], values[i])) {
            // Counted from 1 in the message: index 0 is argument 1.
            engine::Log::Error("[Java] " + what + ": argument " + std::to_string(i + 1) + " does not fit " + signature);
            return {};
        }
    }
    const jvalue* a = values.data();
    const std::string& r = sig->result;
    bool isStatic = object == nullptr;
    JavaValue out;
    if (r == "V") {
        // The A forms take the arguments as an array, which suits a number known only at run time.
        if (isStatic) env->CallStaticVoidMethodA(cls, id, a);
        else env->CallVoidMethodA(object, id, a);
    } else if (r == "Z") {
        jboolean b = isStatic ? env->CallStaticBooleanMethodA(cls, id, a) : env->CallBooleanMethodA(object, id, a);
        out = b == JNI_TRUE;
    } else if (r == "I") {
        out = static_cast<std::int32_t>(isStatic ? env->CallStaticIntMethodA(cls, id, a) : env->CallIntMethodA(object, id, a));
    } else if (r == "F") {
        out = static_cast<float>(isStatic ? env->CallStaticFloatMethodA(cls, id, a) : env->CallFloatMethodA(object, id, a));
    } else if (r[0] == 'L' || r[0] == '[') {
        jobject o = isStatic ? env->CallStaticObjectMethodA(cls, id, a) : env->CallObjectMethodA(object, id, a);
        // After an exception the result is no valid object, and converting it would make JNI calls
        // with the exception pending. Failed deals with that below.
        if (!env->ExceptionCheck()) out = ObjectValue(env, r, o);
    } else {
        // A result such as J is refused without calling the method.
        engine::Log::Error("[Java] " + what + ": results of type " + r + " are not supported");
        return {};
    }
    // A failed call returns the same empty value as a successful void one; only the log tells them
    // apart.
    if (Failed(env, what)) return {};
    return out;
}

JavaValue JniInterop::ObjectValue(JNIEnv* env, const std::string& type, jobject o) const {
    if (type == kString) return FromJava(env, static_cast<jstring>(o));
    if (type == kStringArray) return FromJava(env, static_cast<jobjectArray>(o));
    // A null object gives an empty JavaRef inside the value, not the empty value itself.
    return Wrap(env, o);
}

JavaRef JniInterop::NewObject(const std::string& className, const std::string& signature,
                              const std::vector<JavaValue>& args) {
    JNIEnv* env = Env();
    if (!env) return nullptr;
    // Room for the class, the result and some helpers, plus one converted reference per argument:
    // three arguments give 19.
    LocalFrame frame(env, static_cast<jint>(16 + args.size()));
    std::string what = "new " + className;
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (Failed(env, what) || !cls) return nullptr;
    jmethodID ctor = env->GetMethodID(cls, "<init>", signature.c_str());
    if (Failed(env, what) || !ctor) return nullptr;
    auto sig = Parse(signature);
    // To JNI a constructor is a method named <init> that returns void, so the signature has to end
    // in V.
    if (!sig || sig->result != "V" || sig->params.size() != args.size()) {
        engine::Log::Error("[Java] " + what + ": bad constructor signature or arguments " + signature);
        return nullptr;
    }
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!ToJava(env, sig->params[i], args[i], values[i])) {
            engine::Log::Error("[Java] " + what + ": argument " + std::to_string(i + 1) + " does not fit " + signature);
            return nullptr;
        }
    jobject made = env->NewObjectA(cls, ctor, values.data());
    if (Failed(env, what)) return nullptr;
    // The global reference is made before the frame's destructor frees the local one.
    return Wrap(env, made);
}

JavaValue JniInterop::CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                                 const std::vector<JavaValue>& args) {
    JNIEnv* env = Env();
    if (!env) return {};
    LocalFrame frame(env, static_cast<jint>(16 + args.size()));
    std::string what = className + "." + method;
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (Failed(env, what) || !cls) return {};
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (Failed(env, what) || !id) return {};
    return Invoke(env, cls, nullptr, id, what, signature, args);
}

JavaValue JniInterop::Call(const JavaRef& object, const std::string& method, const std::string& signature,
                           const std::vector<JavaValue>& args) {
    JNIEnv* env = Env();
    jobject target = Raw(object);
    if (!env) return {};
    // Checked before any JNI call on the target, because GetObjectClass does not accept null.
    if (!target) {
        engine::Log::Error("[Java] " + method + " called on no object");
        return {};
    }
    LocalFrame frame(env, static_cast<jint>(16 + args.size()));
    // Uses the object's actual class, so no class name is needed. It also works on attached native
    // threads, where FindClass does not see the application's classes.
    jclass cls = env->GetObjectClass(target);
    jmethodID id = env->GetMethodID(cls, method.c_str(), signature.c_str());
    if (Failed(env, method) || !id) return {};
    return Invoke(env, cls, target, id, method, signature, args);
}

void JniInterop::SetStaticBool(const std::string& className, const std::string& field, bool value) {
    JNIEnv* env = Env();
    if (!env) return;
    LocalFrame frame(env, 8);
    std::string what = className + "." + field;
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (Failed(env, what) || !cls) return;
    jfieldID id = env->GetStaticFieldID(cls, field.c_str(), "Z");
    if (Failed(env, what) || !id) return;
    env->SetStaticBooleanField(cls, id, value ? JNI_TRUE : JNI_FALSE);
}

JavaValue JniInterop::GetStaticField(const std::string& className, const std::string& field,
                                     const std::string& signature) {
    JNIEnv* env = Env();
    if (!env) return {};
    LocalFrame frame(env, 8);
    std::string what = className + "." + field;
    std::size_t end = 0;
    // The text must be exactly one descriptor: for "II" the parser stops at 1 while the size is 2,
    // so it is refused.
    if (!NextType(signature, end) || end != signature.size() || signature == "V") {
        engine::Log::Error("[Java] " + what + ": malformed field type " + signature);
        return {};
    }
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (Failed(env, what) || !cls) return {};
    jfieldID id = env->GetStaticFieldID(cls, field.c_str(), signature.c_str());
    if (Failed(env, what) || !id) return {};
    switch (signature[0]) {
        case 'Z': return env->GetStaticBooleanField(cls, id) == JNI_TRUE;
        case 'I': return static_cast<std::int32_t>(env->GetStaticIntField(cls, id));
        case 'F': return static_cast<float>(env->GetStaticFloatField(cls, id));
        case 'L':
        case '[': return ObjectValue(env, signature, env->GetStaticObjectField(cls, id));
        default: break;
    }
    // Reached by well-formed types that are not read here, such as J or D.
    engine::Log::Error("[Java] " + what + ": fields of type " + signature + " are not supported");
    return {};
}

jlong JniInterop::Keep(std::unique_ptr<Peer> peer) {
    Peer* raw = peer.get();
    raw->owner = this;
    std::lock_guard lock(_mutex);
    // The map owns the peer and is keyed by its address. Moving the unique_ptr leaves the peer
    // where it is, so the number given to Java stays valid until the entry is erased.
    _peers[raw] = std::move(peer);
    return reinterpret_cast<jlong>(raw);
}

JavaRef JniInterop::Proxy(const std::string& interfaceName, ProxyHandler handler) {
    JNIEnv* env = Env();
    if (!env || !_ready) return nullptr;
    LocalFrame frame(env, 8);
    auto peer = std::make_unique<Peer>();
    peer->handler = std::move(handler);
    // Stored before the Java object exists, so that a call arriving as soon as it is created finds
    // its peer.
    jlong id = Keep(std::move(peer));
    jstring name = env->NewStringUTF(interfaceName.c_str());
    // The helper receives the interface name and the peer's number and returns the object that
    // implements the interface.
    jobject proxy = env->CallStaticObjectMethod(_proxyClass, _proxyCreate, name, id);
    if (Failed(env, "proxy of " + interfaceName)) return nullptr;
    return Wrap(env, proxy);
}

// Wraps a function as a Java object for a single run: run0 takes the function out and removes the
// peer. To run it again, create another one.
JavaRef JniInterop::Runnable(std::function<void()> run) {
    JNIEnv* env = Env();
    if (!env || !_ready) return nullptr;
    LocalFrame frame(env, 4);
    auto peer = std::make_unique<Peer>();
    peer->run = std::move(run);
    jlong id = Keep(std::move(peer));
    jobject runnable = env->NewObject(_runnableClass, _runnableNew, id);
    if (Failed(env, "runnable")) return nullptr;
    return Wrap(env, runnable);
}
