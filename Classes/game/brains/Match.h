#pragma once

#include "engine/core/Geometry.h"
#include "game/bubble/BubbleTypes.h"

#include <unordered_map>
#include <unordered_set>

// The popping of one group of bubbles, and all that follows from it: spiders, multipliers, points, the
// effects that members let loose, and the news that reaches the bubbles around the group.
class Match {
public:
    // `maker` is the bubble that completed the group, which must outlive the match.
    Match(const Bubble& maker, const Bubbles& group);

    void pop();

private:
    // A bubble beside the group, and the last member that popped beside it.
    struct Witness {
        Bubble* bubble;
        Bubble* member;
        BubbleInfo info;
    };

    std::vector<std::int16_t> takeSpidersOff() const;
    void popMember(Bubble* member);
    void noteWitnesses(Bubble* member, const BubbleInfo& info);
    void score() const;
    void releaseEffects() const;

    const Bubbles& group;
    // The group again, for the many look-ups of a big burst.
    std::unordered_set<const Bubble*> members;
    // The maker as it was before it popped.
    BubbleInfo cause;
    bool anyColor;
    engine::Vec2 worldPoint;

    int multiplierSum = 0;
    bool electric = false;
    bool foggy = false;
    Bubble* lastWebbed = nullptr;
    std::vector<Witness> witnesses;
    // Where each witness is in the list.
    std::unordered_map<const Bubble*, std::size_t> witnessIndex;
};
