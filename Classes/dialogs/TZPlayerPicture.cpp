/*
 * Shows one player's picture and swaps it when the store reports an update for the same user id.
 * Both the first showing and the swap go through showPicture(), which fits each new sprite again.
 */
#include "dialogs/TZPlayerPicture.h"

#include "dialogs/Kit.h"
#include "engine/render/Sprite.h"
#include "state/content/PictureManager.h"

#include <algorithm>

TZPlayerPicture* TZPlayerPicture::create(const std::string& userId, const std::string& url, Fit fit) {
    return engine::create<TZPlayerPicture>(userId, url, std::move(fit));
}

bool TZPlayerPicture::init(const std::string& user, const std::string& address, Fit sizing) {
    userId = user;
    url = address;
    fit = std::move(sizing);
    // Reads the id, the address and the fit, so these must be set by now.
    showPicture();
    kit::listen(this, PictureManager::nsUpdate, &TZPlayerPicture::onUpdatePicture);
    return true;
}

TZPlayerPicture::Fit TZPlayerPicture::toWidth(float width) {
    return [width](engine::Sprite& shown) { shown.setScale(width / kit::designSize(&shown).width); };
}

TZPlayerPicture::Fit TZPlayerPicture::toLongerSide(float side) {
    return [side](engine::Sprite& shown) {
        const engine::Size size = kit::designSize(&shown);
        // With a side of 50, a 200 by 100 picture is scaled by 0.25 to 50 by 25.
        shown.setScale(side / std::max(size.width, size.height));
    };
}

void TZPlayerPicture::onUpdatePicture(const std::string& arrived) {
    if (arrived == userId) {
        showPicture();
    }
}

void TZPlayerPicture::showPicture() {
    // The pointer does not own the sprite, so it is cleared as the old one goes.
    removeChild(std::exchange(picture, nullptr));
    picture = place(this, PictureManager::getInstance()->getPicture(userId, url));
    if (picture) {
        fit(*picture);
    }
}
