/*
 * Makes an ornament from a type name and a list of text parameters. init loads the chapter's
 * effect sheet if there is one, then takes one of two paths: an embedded type is looked up in a
 * table of effects, each with its own function that turns the parameters into an action, and any
 * other type goes to the single scripted effect. Both paths end in keptMoving, which repeats the
 * action for ever. If no picture results, the object stays an empty node of size zero, and init
 * still succeeds.
 */
#include "map/MapObject.h"

#include "dialogs/Placement.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "ui/KXGridEffects.h"
#include "ui/KXSprite.h"
#include "ui/KXTextureActions.h"
#include "utils/FileHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

// An object's parameters. The first names its picture; a grid effect's next three are its duration and grid.
struct Recipe {
    // Only references are held, so a recipe must not outlive the call it is made for.
    const std::string& folder;
    const std::vector<std::string>& params;

    // atoi yields 0 for text that is no number and cuts decimals, so fractions are written as
    // larger whole numbers: shake divides 25 by 100 to get 0.25, and flow divides by 10. The index
    // is not checked here; embeddedEffect compares the count first.
    int whole(int index) const { return std::atoi(params[index].c_str()); }
    float real(int index) const { return static_cast<float>(whole(index)); }
    float duration() const { return real(1); }
    Size grid() const { return {whole(2), whole(3)}; }
};

ActionPtr ripple(const Recipe& recipe, KXSprite&) {
    return KXRipple3D::create(recipe.duration(), recipe.grid(), {recipe.real(4), recipe.real(5)},
                              recipe.real(6), recipe.whole(7), recipe.real(8));
}

ActionPtr liquid(const Recipe& recipe, KXSprite&) {
    return KXLiquid::create(recipe.duration(), recipe.grid(), recipe.whole(4), recipe.real(5));
}

ActionPtr shake(const Recipe& recipe, KXSprite&) {
    return KXShaky3D::create(recipe.duration(), recipe.grid(), recipe.whole(4), recipe.real(5) / 100,
                             recipe.whole(6) != 0);
}

ActionPtr waves(const Recipe& recipe, KXSprite&) {
    return KXWaves3D::create(recipe.duration(), recipe.grid(), recipe.whole(4), recipe.real(5));
}

ActionPtr flow(const Recipe& recipe, KXSprite& picture) {
    // A single character stands for no mask, since a parameter cannot be empty.
    if (const std::string& mask = recipe.params[1]; mask.size() > 1) {
        picture.setAlphaFromGrayscale(recipe.folder + mask);
    }
    picture.getTexture()->setSmooth(true);
    // The motion shifts the texture past its edge, where it has to wrap round.
    picture.getTexture()->setRepeating(true);
    picture.setOpacity(static_cast<uint8_t>(recipe.whole(5)));
    // flow has its duration at 2, where the grid effects have their grid's width, so it uses
    // neither duration() nor grid().
    return KXMoveTexture0By::create(recipe.real(2), Vec2{recipe.real(3), recipe.real(4)} / 10.0f);
}

struct Effect {
    std::string_view name;
    // Exact, and one more than the highest index the function reads: ripple goes up to 8, so 9.
    std::size_t paramCount;
    // Null when the numbers make no sense.
    ActionPtr (*prepare)(const Recipe&, KXSprite& picture);
};

// Of several names in one type, the first here counts.
constexpr Effect kEffects[] = {
    {"KXRipple3D", 9, ripple}, {"KXLiquid", 6, liquid},       {"KXShaky3D", 7, shake},
    {"KXWaves3D", 6, waves},   {"KXMoveTexture0By", 6, flow},
};

Sprite* keptMoving(Sprite* picture, const ActionPtr& motion) {
    // A picture without a motion is not shown still; it is given up.
    if (!picture || !motion) {
        return nullptr;
    }
    picture->runAction(act::forever(motion));
    return picture;
}

Sprite* embeddedEffect(const std::string& type, const Recipe& recipe) {
    const Effect* effect = std::ranges::find_if(
        kEffects, [&type](const Effect& known) { return type.find(known.name) != std::string::npos; });
    // A wrong count ends here, before front() or any index is used.
    if (effect == std::end(kEffects) || recipe.params.size() != effect->paramCount) {
        return nullptr;
    }
    KXSprite* picture = KXSprite::create(recipe.folder + recipe.params.front());
    return picture ? keptMoving(picture, effect->prepare(recipe, *picture)) : nullptr;
}

// No script is run: the file only marks a chapter that has such effects, of which one is built in.
Sprite* scriptedEffect(const std::string& type, const std::string& folder) {
    if (type != "clouds_00_01" || !FileHelper::isFileExist(folder + "effects.lua")) {
        return nullptr;
    }
    return keptMoving(KXSprite::create(folder + "sky_loop_1024x256.jpg"),
                      KXTextureScrollBy::create(10, {100, 0}));
}

} // namespace

MapObject* MapObject::create(const std::string& type, std::uint16_t chapterId,
                             const std::vector<std::string>& params) {
    return engine::create<MapObject>(type, chapterId, params);
}

bool MapObject::init(const std::string& kind, std::uint16_t chapterId,
                     const std::vector<std::string>& params) {
    type = kind;
    const std::string folder = fmt::format("maps/map{}/effects/", chapterId);
    if (const std::string sheet = folder + "effects.plist"; FileHelper::isFileExist(sheet)) {
        SpriteFrameCache::getInstance().addSheet(sheet);
    }

    // Matched letter for letter, with a single d in the middle; a type spelled "embedded" would go
    // to scriptedEffect.
    const bool embedded = type.find("embeded") != std::string::npos;
    if (Sprite* picture = embedded ? embeddedEffect(type, {folder, params}) : scriptedEffect(type, folder)) {
        // One pixel of the picture to a map pixel.
        Node* holder = place(this, Node::create(), kit::kOrigin, {.scale = contentScale()});
        holder->addChild(picture);
        // The picture's own size, without the holder's scale.
        size = picture->getContentSize();
    }
    return true;
}
