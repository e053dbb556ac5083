#pragma once

#include "engine/render/Sprite.h"

// Two ways to bring a picture file to a size in points. Both give null when it is missing.

// Scaled on each axis.
engine::Sprite* stretchedPicture(const std::string& file, engine::Size size);
// As a 9-slice, or as it is if the size lacks a side. An empty name gives null too.
engine::Node* slicedPicture(const std::string& file, engine::Size size);
