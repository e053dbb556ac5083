/*
 * Builds a heart badge from two pictures and a text of whole hours, all laid on one node that is
 * then tilted as a whole.
 */
#include "dialogs/TZUnlimitedLivesMark.h"

#include "dialogs/Kit.h"
#include "utils/TimeUtils.h"

#include <fmt/format.h>

TZUnlimitedLivesMark* TZUnlimitedLivesMark::create(std::int64_t seconds) {
    return engine::create<TZUnlimitedLivesMark>(seconds);
}

bool TZUnlimitedLivesMark::init(std::int64_t seconds) {
    // Whole-number division drops the remainder, so less than an hour reads "0hr".
    const std::string hours = fmt::format("{}hr", seconds / TimeUtils::SECONDS_HOUR);
    place(this, kit::sprite("Dialogs/BeginEndLevel/button_heart.png"), kit::kOrigin, {.scale = 1.3f});
    place(this, kit::sprite("Dialogs/Buy/Infinity_life.png"), {0, -35}, {.scale = 0.5f});
    place(this, kit::label(hours, 35, {engine::kWhite, {128, 0, 0}}), kit::kOrigin,
          {.scale = kit::toPoints(1)});
    setRotation(45);
    return true;
}
