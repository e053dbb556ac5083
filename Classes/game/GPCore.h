#pragma once

#include "engine/scene/Layer.h"
#include "game/GPTypes.h"
#include "game/bubble/BubbleColor.h"
#include "game/field/CellData.h"
#include "state/shop/BusterType.h"

#include <string_view>

class GPBottomPanel;
class GPField;
class GPLeftPanel;
class GPRightPanel;
class LevelData;

inline constexpr char kNotificationGame9ShootsLeft[] = "TZNotificationGame9ShootsLeft";

// One attempt at a level: its field and panels, its score, keys and shots, and the rules that change them.
class GPCore : public engine::Layer {
public:
    // The running attempt; null outside a level.
    static GPCore* getInstance();
    // The cells of a level's body, row by row from the top. A group that is never closed is dropped.
    static std::vector<CellData> parseBody(std::string_view text);

    GPCore();
    ~GPCore() override;
    bool init();

    GPState getState() const { return state; }
    bool hasState(GPState value) const { return state == value; }
    void setState(GPState value) { state = value; }
    // Ends the attempt.
    virtual void showMessage(GPMessage /*message*/) {}
    void showTutorial(unsigned id);

    // Null, and 0, until a level is loaded.
    const LevelData* getLevel() const { return level; }
    std::uint16_t getLevelId() const;
    bool isAdventure() const { return adventure; }

    GPField* getField() const { return field; }
    GPBottomPanel* getBottomPanel() const { return bottomPanel; }
    GPLeftPanel* getLeftPanel() const { return leftPanel; }
    GPRightPanel* getRightPanel() const { return rightPanel; }
    // An empty rectangle, or the origin, for a node that has none.
    engine::Rect getNodeWorldRect(GPNodeId id) const;
    engine::Vec2 getNodeWorldPosition(GPNodeId id) const;

    // What the attempt has earned. One call of addLevelScore earns one key at most.
    std::uint32_t getLevelScore() const { return score; }
    std::uint16_t getLevelKeys() const { return keys; }
    std::uint16_t getLevelCoins() const { return coins; }
    std::int16_t getLevelPresents() const { return presents; }
    void addLevelScore(int points);
    void addLevelCoins(int amount);
    void addLevelPresent(std::int16_t count);

    // The points for popping `count` bubbles. With `grow`, the combo is raised first.
    int getExtraPoints(int count, bool grow);
    // What a reward is worth this time.
    int getBonusPoints(int weight) const;
    int getBonusCoins() const;

    // Shots.
    std::int16_t getLevelShoots() const { return shots; }
    void setLevelShoots(std::int16_t count);
    void addLevelShoots(std::int16_t delta, bool effect);
    BubbleColor getNextBubbleColor() const { return nextColor; }
    void setNextBubbleColor(BubbleColor color);
    void setNextBubbleOpacity(std::uint8_t opacity);
    // Moves the next bubble into the launcher. When the player asks for it, the two change places.
    void swapBubbles(bool byPlayer);
    // Counts the shot that the field has just launched, and reloads.
    void shootBubble();
    // A shot that matched nothing breaks the combo and the multiplier.
    void missMatch();
    // False silences the next miss, for a bubble that makes a sound of its own.
    void setMissMatchSound(bool value) { missSound = value; }
    void setPandoraFallSound(bool value) { pandoraFallSound = value; }

    // Turns the spare shots and the multiplier into points, step by step, and then ends the attempt.
    void collectRemainingBubbles();
    void shakeField();
    // Plays the next note of a rising scale.
    void playSound(GPSoundId sound);

    // Boosters.
    bool canUseBuster(BusterType type) const;
    void onActivateBuster(BusterType type);
    void onApplyBuster(BusterType type, bool showEffect);

protected:
    static constexpr int kEndCountTag = 1;

    // Shots that the player has paid for, which a rewind does not take back.
    void addExtraShots(std::int16_t count);

    const LevelData* level = nullptr;
    GPState state = GPState::Waiting;
    bool adventure = false;
    bool pandoraFallSound = false;

    GPField* field = nullptr;
    GPLeftPanel* leftPanel = nullptr;
    GPRightPanel* rightPanel = nullptr;
    // A sibling of this layer, so that it does not scale with the field.
    GPBottomPanel* bottomPanel = nullptr;

private:
    void addField();
    void addSidePanels();
    int getMultiplier() const;
    // 2 while the booster runs, else 1.
    int factorOf(BusterType doubler) const;
    void warnOfFewShots();
    void countSpareShot();
    void countMultiplierStep();
    void finishCount();
    void applyBuster(BusterType type);

    std::int16_t shots = 0;
    std::uint32_t score = 0;
    std::uint16_t keys = 0;
    std::uint16_t coins = 0;
    std::int16_t presents = 0;
    int combo = 5;
    bool missSound = true;
    BubbleColor nextColor = BubbleColor::None;
    int noteIndex = 0;
};
