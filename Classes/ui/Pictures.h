#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

// From red, green, blue and alpha between 0 and 1.
engine::Rgba toRgba(glm::vec4 fractions);

// Two ways to bring a picture file to a size in points. Both give null when it is missing.

// Scaled on each axis.
engine::Sprite* stretchedPicture(const std::string& file, engine::Size size);
// As a 9-slice, or as it is if the size lacks a side. An empty name gives null too.
engine::Node* slicedPicture(const std::string& file, engine::Size size);
