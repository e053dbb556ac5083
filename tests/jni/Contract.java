package contract;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HexFormat;
import java.util.List;
import net.corvexgames.engine.GameHost;
import net.corvexgames.iap.IAPManager;
import net.corvexgames.sso.SSOFacebookWrapper;
import net.corvexgames.store.StoreUtils;

// What the library and a Java shell promise each other, checked on a real VM. The main thread is the game's.
public final class Contract {
    // The balloon lies outside the basic plane, where the VM's own form of UTF-8 is not the standard one.
    private static final String TEXT = "é🎈";
    private static final String SETTINGS = """
        {"storePublicKey": "key", "analyticsAppKey": "app", "leaderboardId": "board"}""";

    // One use of a bridge, what the game gets from it, and the calls that it makes. In a call, "$" stands for
    // Java's String in a signature, "%" for TEXT, and "~" for the shell's root package.
    private record Use(String action, String result, String... calls) {}

    private static final Use[] USES = {
        new Use("log", "", "~.logger.Logger.writeLog($)V [%]", "~.logger.Logger.writeError($)V [%]"),
        new Use("isOnline", "true", "~.com.SystemUtils.isOnline()Z []"),
        new Use("describeDevice", "fr_CA|info 🎈|model|512 MB", "~.com.SystemUtils.getLocale()$ []",
                "~.com.SystemUtils.getDeviceInfo()$ []", "~.com.SystemUtils.getDeviceModel()$ []",
                "~.com.SystemUtils.getFreeMemory()$ []"),
        new Use("useDevice", "", "~.com.SystemUtils.setBadgeNumber(I)V [65535]",
                "~.com.SystemUtils.goToUrl($)Z [%]", "~.com.SystemUtils.setVibrate(F)V [0.25]"),
        new Use("setTag", "", "com.onesignal.OneSignal.sendTag($$)V [key, %]"),
        new Use("useAlarms", "", "~.alarm.AlarmHelper.scheduleAlarm($$I)V [id, %, 86400]",
                "~.alarm.AlarmHelper.removeAlarm($)V [id]", "~.alarm.AlarmHelper.removeAlarms()V []"),
        new Use("useAppStore", "", "~.store.StoreUtils.makeRate()V []", "~.store.StoreUtils.makeUpdate()V []",
                "~.store.StoreUtils.checkUpdate()V []", "~.store.StoreUtils.updateAgeRange()V []",
                "~.store.StoreUtils.queryAgeRange(I)V [18]"),
        new Use("buy", "", "~.iap.IAPManager.setPublicKey($)V [key]",
                "~.iap.IAPManager.purchase($$)V [gold, %]", "~.iap.IAPManager.fetchPurchases()V []"),
        new Use("stockShop", "", "~.logger.Logger.writeLog($)V [DEBUG: Store:addProduct - gold]",
                "~.logger.Logger.writeLog($)V [DEBUG: Store:addProduct - %]"),
        new Use("fetchProducts", "", "~.iap.IAPManager.fetchProducts([$)V [[gold, %]]"),
        new Use("useSignIn", "true", "~.sso.SSOFacebookWrapper.signIn()V []",
                "~.sso.SSOFacebookWrapper.loadFriends()V []", "~.sso.SSOFacebookWrapper.signOut()V []",
                "~.sso.SSOFacebookWrapper.isAvailable()Z []"),
        new Use("useAnalytics", "", "~.analytics.Analytics.startSession($ZZ)V [app, false, false]",
                "~.analytics.Analytics.getSenderId()$ []",
                "~.analytics.Analytics.sendEvent($[B)V [%, "
                    + HexFormat.of().formatHex(item("data", "{\"sess_id\":\"7\"}")) + "]"),
        new Use("useGameCenter", "", "~.gcenter.GCenterManager.showAchievements()V []",
                "~.gcenter.GCenterManager.showLeaderboard($)V [board]",
                "~.gcenter.GCenterManager.submitLeaderboardScore($I)V [board, 123456]",
                "~.gcenter.GCenterManager.submitAchievementProgress($I)V [%, 99]"),
        new Use("getAchievement", "42.5", "~.gcenter.GCenterManager.getAchievement($)[B [%]"),
    };

    public static void run(String check) throws Exception {
        System.loadLibrary("tezmo");
        System.loadLibrary("jni-probe");
        Path folder = Files.createTempDirectory("tezmo-jni");
        try {
            GameHost.configure(new Object(), folder.toString(), folder.toString(), 320, SETTINGS);
            Probe.start();
            Contract.class.getDeclaredMethod(check).invoke(null);
            GameHost.shutDown();
        } finally {
            Files.walk(folder).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    static void callsReachJava() {
        for (Use use : USES) {
            expect(use.result, Probe.perform(use.action, TEXT));
            expectCalls(use.calls);
        }
        expect("42.5", Probe.performOnNativeThread("getAchievement", TEXT));
        expectCalls("~.gcenter.GCenterManager.getAchievement($)[B [%]");

        // More texts than the VM has room for, should their references pile up.
        expect("", Probe.performOnNativeThread("logOften", TEXT));
        expect(1000, Calls.take().size());
    }

    static void callbacksReachTheGameThread() throws InterruptedException {
        Probe.perform("stockShop", TEXT);
        expectSignals(() -> {
            StoreUtils.onUpdateAvailable(true);
            StoreUtils.onAgeRangeResponse(1, 13, 0x10000 + 17);
            IAPManager.onProducts(item("gold", TEXT));
            IAPManager.onPurchase("gold", TEXT, 1);
            IAPManager.onPurchase("gold", "declined", -1);
            IAPManager.onPurchase(TEXT, "", 2);
            SSOFacebookWrapper.onSignIn("token", message("7", TEXT));
            SSOFacebookWrapper.onLoadFriends(item("8", TEXT));
            SSOFacebookWrapper.onSignOut();
        }, "update true", "age 1 13 17", "products true [%]", "purchase [gold] [%] true",
           "purchase [gold] [declined] false", "unfinished [%]", "signIn true [token] [%]", "friends [%]",
           "signOut");
    }

    static void nullsAreEmpty() throws InterruptedException {
        expectSignals(() -> {
            IAPManager.onProducts(null);
            IAPManager.onPurchase(null, null, 0);
            SSOFacebookWrapper.onSignIn(null, null);
            SSOFacebookWrapper.onSignIn("token", null);
            SSOFacebookWrapper.onLoadFriends(null);
        }, "products true []", "purchase [] [] false", "signIn false [] []", "signIn false [] []", "friends []");

        Calls.mood = Calls.Mood.ANSWERS_NULL;
        expect("|||", Probe.perform("describeDevice", TEXT));
        expect("0", Probe.perform("getAchievement", TEXT));
    }

    static void failuresStayInJava() {
        Calls.mood = Calls.Mood.THROWS;
        expect("", Probe.perform("useAlarms", TEXT));
        expect(3, Calls.take().size());
        expect("false", Probe.perform("isOnline", TEXT));
        expect("|||", Probe.performOnNativeThread("describeDevice", TEXT));
        expect("0", Probe.perform("getAchievement", TEXT));

        Calls.mood = Calls.Mood.ANSWERS;
        expect("false", Probe.perform("callNoSuchMethod", "contract.NoSuchClass"));
        expect("false", Probe.perform("callNoSuchMethod", "contract.Calls"));
        expect("fr_CA|info 🎈|model|512 MB", Probe.perform("describeDevice", TEXT));
    }

    private static void expectCalls(String... calls) {
        expect(Arrays.stream(calls).map(Contract::expand).toList(), Calls.take());
    }

    // Runs the callbacks on a thread of the shell's. The game must hear nothing until its own thread looks.
    private static void expectSignals(Runnable callbacks, String... signals) throws InterruptedException {
        Thread shell = new Thread(callbacks, "shell");
        shell.start();
        shell.join();
        expect(List.of(), Probe.signals);
        Probe.drain();
        expect(Arrays.stream(signals).map(signal -> "main: " + expand(signal)).toList(), Probe.signals);
    }

    private static void expect(Object expected, Object actual) {
        if (!expected.equals(actual)) {
            throw new AssertionError("\nexpected " + expected + "\nbut got  " + actual);
        }
    }

    private static String expand(String pattern) {
        return pattern.replace("~", "net.corvexgames").replace("$", "Ljava/lang/String;").replace("%", TEXT);
    }

    // A message whose fields 1 and 2 are short texts.
    private static byte[] message(String first, String second) {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        bytes.writeBytes(field(1, first.getBytes(UTF_8)));
        bytes.writeBytes(field(2, second.getBytes(UTF_8)));
        return bytes.toByteArray();
    }

    // A list of one such message.
    private static byte[] item(String first, String second) {
        return field(1, message(first, second));
    }

    private static byte[] field(int number, byte[] content) {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        bytes.write(number << 3 | 2);
        bytes.write(content.length);
        bytes.writeBytes(content);
        return bytes.toByteArray();
    }
}
