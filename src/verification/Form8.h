#pragma once
#include "toolkit/FormWindow.h"

class Form8 : public FormWindow
{
public:
    explicit Form8(Context &context);
};
