/*
 * Tells the player when the account is due for removal, as a number of days and as a local date,
 * and offers to go on or to recover it. Both figures are worked out from the same scheduled time,
 * in UTC seconds. A tap on recovery is only reported to the handler.
 */
#include "windows/account/PopRecoveryAccount.h"

#include "dialogs/Kit.h"
#include "state/player/UserProfile.h"
#include "utils/TimeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr engine::Size kLineBox{680, 100};
constexpr engine::Size kButtonSize{250, 75};

// The day that has begun counts.
int daysUntil(std::int64_t time) {
    // A time already past is raised to 0 first, so the count does not go negative before the 1 is
    // added.
    return TimeUtils::getDays(std::max<std::int64_t>(time - TimeUtils::getUTCTime(), 0)) + 1;
}

std::string localDate(std::int64_t time) {
    using namespace std::chrono;
    // The gap between the two clocks is the zone's offset. It is added before rounding down to
    // days, so 23:30 UTC at two hours ahead falls on the next date.
    const seconds zoneOffset{TimeUtils::getLocalTime() - TimeUtils::getUTCTime()};
    const year_month_day date{floor<days>(sys_seconds{seconds{time}} + zoneOffset)};
    return fmt::format("{}/{}/{}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()});
}

} // namespace

bool PopRecoveryAccount::init() {
    const Texts texts = kit::popupTexts("pop_recovery_account");
    initFrame({800, 450});
    setTitle(texts["title"]);
    removeCloseButton();

    const std::int64_t removal = UserProfile::getInstance()->getScheduledRemoval();
    add(kit::paragraph(filled(texts["msg_0"], std::to_string(daysUntil(removal))), 34, kLineBox), {0, 50});
    add(kit::paragraph(filled(texts["msg_1"], localDate(removal)), 34, kLineBox), {0, -5});
    add(kit::button(kit::kRedSimple, kButtonSize, {texts["btn_continue"], 38, kit::kOnBlue},
                    {this, &PopRecoveryAccount::onTouchContinue}),
        {-150, -125});
    add(kit::button(kit::kGreenSimple, kButtonSize, {texts["btn_recovery"], 38, kit::kOnBlue},
                    {this, &PopRecoveryAccount::onTouchRecovery}),
        {150, -125});
    return true;
}

// The format comes from the texts, so it can be checked only at run time. If its placeholders do
// not fit, the text is shown unfilled.
std::string PopRecoveryAccount::filled(const std::string& format, const std::string& value) {
    try {
        return fmt::format(fmt::runtime(format), value);
    } catch (const fmt::format_error&) {
        return format;
    }
}

void PopRecoveryAccount::onTouchRecovery() {
    if (recoveryCallback) {
        recoveryCallback();
    }
}
