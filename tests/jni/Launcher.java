package contract;

import java.net.URL;
import java.net.URLClassLoader;

// Runs one check of the contract. As on a phone, the shell's classes get a class loader of their own, which
// is not the one that the VM offers a native thread.
public final class Launcher {
    public static void main(String[] arguments) throws Exception {
        URL jar = Launcher.class.getProtectionDomain().getCodeSource().getLocation();
        ClassLoader loader = new URLClassLoader(new URL[] {jar}, ClassLoader.getPlatformClassLoader());
        Thread.currentThread().setContextClassLoader(loader);
        loader.loadClass("contract.Contract").getMethod("run", String.class).invoke(null, arguments[0]);
    }
}
