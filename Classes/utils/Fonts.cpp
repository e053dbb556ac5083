/*
 * Divides by the content scale in force at each call: 30 gives 15 at a scale of 2.
 */
#include "utils/Fonts.h"

#include "engine/scene/Director.h"

float Fonts::getSize(float size) {
    return size / engine::contentScale();
}
