package net.corvexgames.gcenter;

import contract.Calls;

public final class GCenterManager {
    private static final byte[] PROGRESS_OF_42_AND_A_HALF = {0x15, 0, 0, 0x2A, 0x42};

    public static void showAchievements() {
        Calls.note();
    }

    public static void showLeaderboard(String leaderboardId) {
        Calls.note(leaderboardId);
    }

    public static void submitLeaderboardScore(String leaderboardId, int score) {
        Calls.note(leaderboardId, score);
    }

    public static byte[] getAchievement(String achievementId) {
        Calls.note(achievementId);
        return Calls.answer(PROGRESS_OF_42_AND_A_HALF);
    }

    public static void submitAchievementProgress(String achievementId, int progress) {
        Calls.note(achievementId, progress);
    }
}
