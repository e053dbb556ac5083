#pragma once

#include "engine/actions/Actions.h"

// Makes the instant action that calls a method of a target with a fixed flag.
class KXCallFuncNB {
public:
    template <typename Target, typename Base>
    static engine::ActionPtr create(Target* target, void (Base::*boolSelector)(bool), bool value) {
        return engine::act::call(target, [=] {
            if (boolSelector) {
                (target->*boolSelector)(value);
            }
        });
    }
};
