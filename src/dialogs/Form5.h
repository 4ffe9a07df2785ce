#pragma once
#include "toolkit/FormWindow.h"

class Form5 : public FormWindow
{
public:
    explicit Form5(Context &context);
};
