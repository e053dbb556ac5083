#pragma once

class Bubble;

// Does what the booster of a shot does, in the cell that has just taken the shot in.
void setOffShotBooster(Bubble& cell);
