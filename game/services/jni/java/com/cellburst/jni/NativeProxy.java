package com.cellburst.jni;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** A Java interface implemented by the game: every method call goes to the native handler `peer`. */
public final class NativeProxy implements InvocationHandler {
    private final long peer;

    private NativeProxy(long peer) {
        this.peer = peer;
    }

    public static Object create(String interfaceName, long peer) throws ClassNotFoundException {
        Class<?> iface = Class.forName(interfaceName);
        return Proxy.newProxyInstance(iface.getClassLoader(), new Class<?>[] {iface}, new NativeProxy(peer));
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        // The Object methods stay Java's own, so a proxy can sit in collections and be printed.
        switch (method.getName()) {
            case "hashCode": return System.identityHashCode(proxy);
            case "equals": return proxy == args[0];
            case "toString": return "NativeProxy@" + Long.toHexString(peer);
            default: break;
        }
        invoke0(peer, method.getName(), args == null ? new Object[0] : args);
        return null;
    }

    private static native void invoke0(long peer, String method, Object[] args);
}
