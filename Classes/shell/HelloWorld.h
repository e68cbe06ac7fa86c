#pragma once

#include "kit/Engine.h"

class HelloWorld : public Layer, public Screen<HelloWorld> {
public:
    using Screen::create;
};
