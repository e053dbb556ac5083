#pragma once

#include "dialogs/Kit.h"
#include "engine/actions/Actions.h"

// For the counts and countdowns of the top bar.
inline constexpr kit::Ink kBadgeInk{engine::kWhite, {128, 0, 0}};

// Goes there and back for ever, slowing at each end: how everything on the map bobs and breathes.
inline engine::ActionPtr swaying(engine::ActionPtr there, engine::ActionPtr back) {
    using namespace engine;
    return act::forever(act::sequence(act::ease(Ease::SineInOut, std::move(there)),
                                      act::ease(Ease::SineInOut, std::move(back))));
}
