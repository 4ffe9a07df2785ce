#pragma once
#include "toolkit/FormWindow.h"

class Form7 : public FormWindow
{
public:
    explicit Form7(Context &context);
};
