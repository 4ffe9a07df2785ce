#pragma once
#include "toolkit/FormWindow.h"

class Form11 : public FormWindow
{
public:
    explicit Form11(Context &context);
};
