package com.quorvel.Tinkerlot;

import host.Calls;

public class brindlewick {
    public static brindlewick mainScreenTrue() { return called("mainScreenTrue"); }
    public static brindlewick mainScreenFalse() { return called("mainScreenFalse"); }
    public static brindlewick hideMore() { return called("hideMore"); }
    public static brindlewick getInstance() { return called("getInstance"); }

    private static brindlewick called(String method) {
        Calls.note(method);
        return new brindlewick();
    }
}
