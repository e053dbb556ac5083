/*
 * Pops a matched group in a fixed order and passes on what follows. pop() first lifts spiders off
 * the members' webs, then destroys the members one by one while popMember() gathers flags,
 * multipliers and neighbours. Score and effects are worked out from those totals afterwards, and
 * the neighbours hear the news last. The totals build up in fields that are never reset, so one
 * Match serves one pop().
 */
#include "game/brains/Match.h"

#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/creatures/SpiderWeb.h"

#include <algorithm>

namespace {

// Just long enough for each member to leave an afterimage that swells and fades.
constexpr float kPopDelay = 0.006f;
// Serves as the period of both the electricity and the fog.
constexpr std::int16_t kEffectShots = 3;

} // namespace

// The group is held by reference and must outlive the match unchanged. The maker's details are
// copied now, because destroying the members may change the maker too.
Match::Match(const Bubble& maker, const Bubbles& group)
    : group(group), members(group.begin(), group.end()), cause(maker.getInfo()),
      anyColor(maker.hasBuster(BusterType::SpectrumBall)), worldPoint(maker.getWorldPoint()) {}

void Match::pop() {
    // The webs go last, so they still hold their bubbles through the match that catches their last spider.
    const std::vector<std::int16_t> webIds = takeSpidersOff();
    for (Bubble* member : group) {
        popMember(member);
    }
    for (const std::int16_t webId : webIds) {
        running::grid().removeSpider(webId);
    }

    score();
    releaseEffects();
    media::play("Sounds/game_ball_explode.mp3");
    // Told only after the whole group is gone and scored, so a neighbour's reaction cannot disturb
    // the popping.
    for (const Witness& witness : witnesses) {
        witness.bubble->fireEvent(BubbleEvent::NeighbourDestroyed, witness.member, witness.info);
    }
}

std::vector<std::int16_t> Match::takeSpidersOff() const {
    std::vector<std::int16_t> webIds;
    for (const Bubble* member : group) {
        SpiderWeb* web = member->getSpiderWeb();
        if (web && web->hasSpider()) {
            web->removeSpider();
            // Several members can share a web id, which is listed once so that removeSpider() runs
            // once for it.
            if (std::ranges::count(webIds, web->getWebId()) == 0) {
                webIds.push_back(web->getWebId());
            }
        }
    }
    return webIds;
}

void Match::popMember(Bubble* member) {
    // Type, multiplier and colour are read before the Destroy event, which may replace the
    // member's brain.
    electric |= member->hasType(BubbleType::Electric);
    foggy |= member->hasType(BubbleType::Foggy);
    if (member->hasSpiderWeb()) {
        lastWebbed = member;
    }
    multiplierSum += member->takeMultiplier();

    const BubbleColor ownColor = member->getColor();
    const BubbleInfo was{member->getType(), member->hasType(BubbleType::Double) ? cause.color : ownColor};
    // Any delay above zero makes runAnimation() leave afterimages.
    member->setEffectDelay(kPopDelay);
    member->fireEvent(BubbleEvent::Destroy, nullptr, {cause.type, anyColor ? ownColor : cause.color});
    noteWitnesses(member, was);
}

void Match::noteWitnesses(Bubble* member, const BubbleInfo& info) {
    for (Bubble* neighbour : running::grid().getNeighbours(member)) {
        if (members.contains(neighbour)) {
            continue;
        }
        // The map holds a position in the list. A neighbour of the first and third members gets
        // one entry, overwritten by the third, and so one event.
        const auto [known, isNew] = witnessIndex.try_emplace(neighbour, witnesses.size());
        (isNew ? witnesses.emplace_back() : witnesses[known->second]) = {neighbour, member, info};
    }
}

// The multipliers come first, so that they already count for this match.
void Match::score() const {
    if (multiplierSum > 0) {
        running::field().addMultiplier(static_cast<std::int16_t>(multiplierSum), false);
    }
    running::grid().addMultiplier();
    if (!group.empty()) {
        GPCore& level = running::level();
        level.addLevelScore(level.getExtraPoints(static_cast<int>(group.size()), true));
    }
}

void Match::releaseEffects() const {
    GPField& field = running::field();
    if (electric && !field.isBusterRunning(BusterType::SuperFloor)) {
        field.setElectricPeriod(kEffectShots);
        media::play("Sounds/Electric_Bubble_Match.mp3");
    }
    if (foggy) {
        field.setFogPeriod(kEffectShots);
        field.showFog(true, worldPoint);
        media::play("Sounds/Foggy_Bubble_Hit.mp3");
    }
    // With several webbed members, the last in group order decides, and only if it still holds
    // something after its pop.
    if (lastWebbed && !lastWebbed->isEmpty()) {
        running::grid().rotateSpider(lastWebbed);
        media::play("Sounds/Spider_Web_Release.mp3");
    }
}
