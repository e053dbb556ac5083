#pragma once

#include "engine/render/RenderTarget.h"
#include "ui/KXLabelTTF.h"

#include <optional>
#include <vector>

// The pass that redraws labels with a contour, as the last update of each frame.
//
// The game's look does without contours: addNode turns every job away, so the pass finds no work.
class KXPostProcessing : public engine::Node {
public:
    // One label that waits for its contour.
    struct PostProcessingNode {
        engine::Ref<KXLabelTTF> label;
        KXLabelTTF::ContourMode mode = KXLabelTTF::ContourMode::Gaussian;
    };

    static KXPostProcessing* sharedPostProcessing();

    bool init();

    void addNode(const PostProcessingNode&) {}
    void removeNode(const engine::Node* label);

    void update(float dt) override;
    void removeUnusedTextures() { keptTextures.clear(); }
    void process();

    void listenToBackground();
    void listenToForeground() { skipFrame = true; }

protected:
    std::vector<PostProcessingNode> pendingJobs;

private:
    void updateNodeList();
    void drawContour(const PostProcessingNode& job);

    void setFramebufferTexture(engine::Texture* texture) { framebuffer.emplace(texture); }
    bool checkFramebufferStatus() { return framebuffer && framebuffer->isComplete(); }
    void begin();
    void end();

    std::vector<PostProcessingNode> workList;
    // The labels' earlier textures, to which the current frame may still refer.
    std::vector<engine::Ref<engine::Texture>> keptTextures;
    std::optional<engine::RenderTarget> framebuffer;
    bool skipFrame = false;
};
