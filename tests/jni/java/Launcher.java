package hosttest;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;

/** Runs one test in a class loader of its own, as a phone runs an app. Arguments: test, assets. */
public final class Launcher {
    @SuppressWarnings("unchecked")
    public static void main(String[] arguments) throws Exception {
        List<URL> jars = new ArrayList<>();
        for (String jar : System.getProperty("java.class.path").split(File.pathSeparator)) {
            jars.add(new File(jar).toURI().toURL());
        }
        boolean withoutHost = arguments[0].equals("WithoutHostClasses");
        ClassLoader app = new URLClassLoader(jars.toArray(new URL[0]), null) {
            @Override
            protected Class<?> findClass(String name) throws ClassNotFoundException {
                if (withoutHost && name.matches(".*\\.Host(Activity|BaseActivity|Analytics)")) {
                    throw new ClassNotFoundException(name);
                }
                return super.findClass(name);
            }
        };
        Object tests = app.loadClass("hosttest.HostTests")
                           .getConstructor(String.class)
                           .newInstance(arguments[1]);
        ((Consumer<String>) tests).accept(arguments[0]);
    }
}
