#pragma once

#include "state/shop/BusterType.h"
#include "ui/KXButton.h"
#include "ui/KXLayerScroll.h"

// A booster's cell in a list or row: its orb in a frame, above its price or the mark that it is active.
class TZShopItem : public engine::Layer, public KXButtonProtocol, public KXLayerScrollItemProtocol {
public:
    // The cell is the callback's sender.
    static TZShopItem* create(BusterType type, engine::Callback onClick);

    bool init(BusterType type, engine::Callback callback);

    BusterType getBusterType() const { return busterType; }
    // Shows at the next update().
    void setSelected(bool value) { selected = value; }
    bool isSelected() const { return selected; }
    // A cell that is not loaded is not enabled.
    void setEnabled(bool value);
    bool isEnabled() const;
    int getPriority() const { return priority; }
    void setPriority(int value) { priority = value; }

    // Shows the booster's present state, and the selection.
    using Layer::update;
    void update();

    bool checkIntersect(const engine::Rect& visibleRect) override;
    void onLoad() override;
    void onUnload() override;

    void onButtonPress(engine::Node*) override;
    void onButtonRelease(engine::Node*) override;
    void onClickCallback();

private:
    // What a cell has only while it is loaded.
    struct Nodes {
        engine::Ref<engine::Node> cellLayer;
        engine::Ref<engine::Node> frameSprite;
        engine::Ref<engine::Node> picture;
        engine::Ref<engine::Node> price;
        engine::Ref<engine::Node> activeBackground;
        engine::Ref<engine::Node> selectionBorder;
        engine::Ref<KXButton> button;
    };

    bool isLoaded() const { return nodes.cellLayer != nullptr; }
    bool isAvailable() const;
    void showOwnership();
    void showSelection();
    void animatePicture(engine::ActionPtr action) const;

    BusterType busterType{};
    engine::Callback onClick;
    Nodes nodes;
    float pictureScale = 1;
    int priority = 0;
    // That of the cell's own window, whatever lies on top when the cell is loaded again.
    int touchPriority = 0;
    bool selected = false;
};
