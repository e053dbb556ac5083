#pragma once

#include "engine/scene/Layer.h"
#include "game/GPTypes.h"

#include <array>
#include <chrono>

class GPField;

// Turns touches into aims and shots. It stands at the launcher, so its own space is centred there.
// Angles are degrees: 0 aims left, 90 straight up, 180 right.
class GPTouchController : public engine::Layer {
public:
    class Delegate {
    public:
        virtual void onTouchControllerMoved(float angle) = 0;
        virtual void onTouchControllerShoot(float angle) = 0;
        virtual void onTouchControllerCanceled() = 0;
        // The finger's way in the world. True means that it is collecting rewards, and does not aim.
        virtual bool onTouchControllerBeginPosition(engine::Vec2 point) = 0;
        virtual void onTouchControllerMovedPosition(engine::Vec2 point) = 0;
        virtual bool onTouchControllerEndedPosition(engine::Vec2 point) = 0;

    protected:
        ~Delegate() = default;
    };

    static GPTouchController* create(Delegate* delegate);
    bool init(Delegate* touchDelegate);
    void setField(GPField* value) { field = value; }

    GPMovement getMovement() const { return movement; }
    void setMovement(GPMovement value);
    // The aim of the rotate mode.
    float getRotationAngle() const { return rotationAngle; }
    // After the field has shot by itself, lifting the finger shoots nothing for so long.
    void setAutoShoot(float seconds);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    // Where a touch began decides what happens when it comes level with the launcher.
    enum class Zone {
        High,  // It aims the opposite way once it passes below.
        Low,   // It is kept from aiming too flat.
        Below, // It pulls back, like a sling.
    };

    void beginAiming(const engine::Touch& touch);
    void aim(const engine::Touch& touch);
    void release(const engine::Touch& touch);
    bool isInReach(engine::Vec2 point) const;
    float getFloorAt(float x) const;
    void checkControllType(engine::Vec2& point);
    float getAngleTo(engine::Vec2 point) const;

    void beginTurning(const engine::Touch& touch);
    void turn(const engine::Touch& touch);
    bool isTap(const engine::Touch& touch) const;

    // A finger trembles as it lifts, so the aim is smoothed over its last points.
    void updateBuffer() { historyReady = true; }
    void pushToBuffer(engine::Vec2 point, bool reset);
    engine::Vec2 getStablePoint() const;

    Delegate* delegate = nullptr;
    GPField* field = nullptr;
    GPMovement movement = GPMovement::Touch;
    bool releaseBlocked = false;

    float lowZoneHeight = 0;
    Zone zone = Zone::High;
    bool mirrored = false;
    bool historyReady = false;
    // Newest first.
    std::array<engine::Vec2, 10> history{};

    float rotationAngle = 90;
    float tapDistance = 0;
    engine::Vec2 turnFactor{0, 0};
    int moveCount = 0;
    engine::Vec2 lastDelta{0, 0};
    std::chrono::nanoseconds touchStart{};
};
