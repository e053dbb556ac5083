#pragma once

#include "engine/render/Sprite.h"
#include "game/creatures/SpiderWebContext.h"

// The piece of web over one bubble, and the spider that may sit on it. All pieces with one id are one web.
class SpiderWeb : public engine::Sprite {
public:
    static SpiderWeb* create(std::int16_t webId);
    static SpiderWeb* create(const SpiderWebContext& context);
    bool init(std::int16_t id);
    void save(SpiderWebContext& context) const;

    std::int16_t getWebId() const { return webId; }
    bool hasWebId(std::int16_t id) const { return webId == id; }

    bool hasSpider() const { return spiderType != SpiderType::None; }
    bool hasSpider(SpiderType type) const { return spiderType == type; }
    // Without a type or without a colour, there is no spider.
    void setSpider(SpiderType type, BubbleColor color);
    void removeSpider() { setSpider(SpiderType::None, BubbleColor::None); }
    void updateColor(BubbleColor color) { setSpider(spiderType, color); }
    // The spider turns to the angle, and fidgets there.
    void setSpiderRotation(float angle);
    // The spider wobbles.
    void showEffect(float delay);

    // The shots left before a generator breeds.
    std::int16_t getCounter() const { return counter; }
    void setCounter(std::int16_t value) { counter = value; }
    // Shows the counter and takes one off it. After 0 it starts again.
    void shoot();

private:
    static constexpr std::int16_t kFullCounter = 5;

    engine::Sprite* createSprite(const std::string& frameName, int z);
    engine::Node* createSpider(SpiderType type, BubbleColor color);

    std::int16_t webId = 0;
    std::int16_t counter = kFullCounter;
    SpiderType spiderType = SpiderType::None;
    BubbleColor spiderColor = BubbleColor::None;
    engine::Sprite* webSprite = nullptr;
    engine::Node* spiderNode = nullptr;
};
