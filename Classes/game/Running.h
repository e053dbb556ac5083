#pragma once

#include "game/GPCore.h"
#include "game/field/GPField.h"
#include "game/field/GPMatrix.h"

// The level in play, for the bubbles and creatures that only exist inside one.
namespace running {

inline GPCore& level() {
    return *GPCore::getInstance();
}

inline GPField& field() {
    return *level().getField();
}

inline GPMatrix& grid() {
    return *GPMatrix::getInstance();
}

} // namespace running
