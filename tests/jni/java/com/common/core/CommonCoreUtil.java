package com.common.core;

import com.cellburst.jni.HostMessages;
import com.cellburst.test.Record;

/** Test stand-in of the host's static util class: a share answers later, from a host thread. */
public class CommonCoreUtil {
    private static String answer = "ShareSuc";
    private static String receiverObject = "CallbackHandler";

    /** The message a share answers with; the empty text for none. */
    public static synchronized void answerWith(String method) {
        answer = method;
    }

    private static synchronized String answer() {
        return answer;
    }

    public static void startShareFB(String title, String link, String text) {
        share("startShareFB", title, link, text);
    }

    public static void startShareMessenger(String title, String link, String text) {
        share("startShareMessenger", title, link, text);
    }

    private static void share(String method, String title, String link, String text) {
        Record.add("CommonCoreUtil." + method + " " + title + "|" + link + "|" + text);
        String reply = answer();
        if (reply.isEmpty()) return;
        Record.later("host", () -> Record.add("answer " + reply + " " + HostMessages.send(receiverObject, reply, "")));
    }

    public static float getMemory() {
        Record.add("CommonCoreUtil.getMemory");
        return 512.25f;
    }
}
